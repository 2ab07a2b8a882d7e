#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ConfigurableJoint.h"

namespace engine {

enum class MuscleGroup : uint8_t { Hips, UpperBody, Head, Arm, Hand, Leg, Foot, Tail, Prop };

constexpr auto NamesOf(MuscleGroup) {
    return std::array{"Hips", "UpperBody", "Head", "Arm", "Hand", "Leg", "Foot", "Tail", "Prop"};
}

/// What a puppet's behaviour does to one muscle for the moment.
struct MuscleState {
    float mappingWeightMlp = 1.0f;
    float pinWeightMlp = 1.0f;
    float muscleWeightMlp = 1.0f;
    float maxForceMlp = 1.0f;
    float muscleDamperMlp = 1.0f;
    float muscleDamperAdd = 0.0f;
    float immunity = 0.0f;    // to being unpinned; 1 is full
    float impulseMlp = 1.0f;  // on what it does to other puppets
    bool isDisconnected = false;
};

/// A puppet's target root at one moment. Targets are kept relative to it, as a place and an angle in the plane.
struct RootFrame {
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
};

/// One body of a puppet and the animated bone that it follows. In the template both have the same pose.
class Muscle {
public:
    static void Describe(Fields<Muscle>& fields);

    Ref<ConfigurableJoint> joint;  // on the body; the root muscle's holds nothing
    Ref<Transform> target;
    MuscleGroup group = MuscleGroup::Hips;
    float pinWeight = 1.0f;
    float muscleWeight = 1.0f;
    float mappingWeight = 1.0f;

    MuscleState state;
    /// From the body's centre of mass to where the animation wants it.
    Vec3 positionOffset;
    /// What the body is seen to do, and sets off with when it stops being kinematic.
    Vec3 mappedVelocity;
    /// The bone's world pose as `Puppet::SampleTargetMappedState` found it.
    Vec3 sampledPosition;
    Quat sampledRotation;

    Rigidbody& Body() const { return *_body; }
    Transform& GetTransform() const { return _body->GetTransform(); }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    bool IsConnected() const { return !state.isDisconnected; }
    /// The index of the muscle that this one hangs on, or -1.
    int Parent() const { return _parent; }
    const Vec3& TargetVelocity() const { return _targetVelocity; }

private:
    friend class Puppet;

    /// How hard a puppet holds its muscles, before their own weights.
    struct Grip {
        float pinWeight;
        float pinPower;
        float pinDistanceFalloff;
        JointDrive drive;
    };

    void Bind();
    bool IsIntact() const { return _body && joint && target; }
    /// Takes the angle to the parent as it is now for the joint's zero.
    void SetRestAngle(const Muscle& parent);

    /// `seconds` since the last reading; 0 for a jump.
    void Read(const RootFrame& root, float seconds);
    /// `age` is the time from the last reading to the start of this step.
    void Pin(const RootFrame& root, const Grip& grip, float age, float step);
    void Drive(const Muscle& parent, const Grip& grip) const;
    void Relax() const;
    void MoveToTarget() const;

    Ref<Rigidbody> _body;
    std::vector<Ref<Collider>> _colliders;
    int _parent = -1;
    float _restAngle = 0.0f;

    // The target relative to the root frame; angles are radians.
    Vec3 _center;
    Vec3 _centerVelocity;
    float _angle = 0.0f;
    float _spin = 0.0f;

    Vec3 _targetVelocity;
    Vec3 _velocityAfterStep;
    Vec3 _animatedPosition;  // local, to undo the mapping
    Quat _animatedRotation;
};

/// 1 for a rotation that faces right, -1 for one that is flipped.
inline float FacingOf(const Quat& rotation) {
    return rotation.x * rotation.x + rotation.y * rotation.y > 0.5f ? -1.0f : 1.0f;
}

}  // namespace engine
