#pragma once

#include "engine/physics2d/Rigidbody2D.h"
#include "game/core/Prelude.h"
#include "game/ragdoll2d/CharacterBoneType.h"

/// One limb of a 2D active ragdoll: a body that is pulled toward an animated bone (pinning), and whose pose is then
/// shown on that bone (mapping).
class Muscle2D {
public:
    static void Describe(Fields<Muscle2D>& fields);

    CharacterBoneType BoneType() const { return _characterBoneType; }
    Rigidbody2D& Body() const { return *_rigidBody2D; }
    bool IsComplete() const { return _rigidBody2D && _targetPosition && _rotationFollowOverride; }
    bool IsConnected() const { return _attached; }

    /// Sends the body to its bone.
    void Init();
    void Update(float masterWeight);
    /// Takes the bone's animated pose as the goal of the next steps.
    void Read();
    /// Puts the bone onto the body, unless the weight is below 1.
    void LateUpdate(float mappedWeight);

    /// Switches the hinge off for good. The muscle is still mapped, so that its picture goes with it.
    void DisconnectMuscle();
    /// Keeps the direction, at speed 1.
    void ResetVelocity() { Body().SetVelocity(Normalized(Body().Velocity())); }
    void OnGravityScale() { Body().SetGravityScale(_gravityScale); }
    void OffGravityScale() { Body().SetGravityScale(0.0f); }
    /// Mirrors the hinge's limits.
    void Flip();

private:
    void Pin(float masterWeight);

    float _pinnedWeight = 1.0f;
    CharacterBoneType _characterBoneType = CharacterBoneType::Head;
    Ref<Transform> _targetPosition;
    Ref<Transform> _rotationFollowOverride;
    bool _pinPos = false;
    bool _pinRot = true;
    Ref<Rigidbody2D> _rigidBody2D;
    float _gravityScale = 1.0f;  // what the body gets back after zero gravity

    Vec3 _targetPos;
    Quat _targetRot;
    bool _attached = true;
};

namespace game {



}  // namespace game
