#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/puppet/PropMuscle.h"
#include "engine/puppet/PuppetBehaviour.h"

namespace engine {

class AnimationPlayer;

/// `Active` simulates the ragdoll, `Kinematic` puts it exactly on its target, `Disabled` switches it off.
enum class PuppetMode : uint8_t { Active, Kinematic, Disabled };
/// `Frozen` is dead and no longer simulated.
enum class PuppetState : uint8_t { Alive, Dead, Frozen };

constexpr auto NamesOf(PuppetMode) {
    return std::array{"Active", "Kinematic", "Disabled"};
}

constexpr auto NamesOf(PuppetState) {
    return std::array{"Alive", "Dead", "Frozen"};
}

/// An active ragdoll in the plane: bodies that are pinned to an animated target skeleton by forces, and whose joints
/// are driven toward its pose. The bodies hang below this object as the bones do; they never collide with each other.
/// They cannot yaw, so they are mirrored when the target turns round.
class Puppet final : public Component {
public:
    struct StateSettings {
        static void Describe(Fields<StateSettings>& fields);

        float killDuration = 0.3f;  // seconds in which the muscles give way
        float deadMuscleWeight = 0.0f;
        float maxFreezeSpeed = 0.15f;  // a puppet that is to be frozen must first be this slow
    };

    static void Describe(Fields<Puppet>& fields);

    /// From the moment it wakes.
    bool HasInitiated() const { return _initiated; }
    Transform& TargetRoot() const { return _targetRoot->GetTransform(); }
    Rigidbody& TargetRootBody() const { return *_targetRoot; }
    AnimationPlayer* TargetAnimator() const { return _targetAnimator.Get(); }

    PuppetMode Mode() const { return _mode; }
    void SetMode(PuppetMode mode);
    bool IsActive() const { return _mode == PuppetMode::Active && !IsFrozen(); }
    /// For a moment after it has become active.
    bool IsSwitchingMode() const { return _blendTimeLeft > 0.0f; }
    bool IsBlending() const { return IsSwitchingMode() || _killing; }

    /// A puppet that is being killed still counts as alive.
    bool IsAlive() const { return _state == PuppetState::Alive; }
    bool IsFrozen() const { return _state == PuppetState::Frozen; }
    bool IsKilling() const { return _killing; }
    const StateSettings& GetStateSettings() const { return _stateSettings; }
    void Kill();
    /// Kills, and stops simulating once the ragdoll lies still.
    void Freeze();
    void Resurrect();

    float PinWeight() const { return _pinWeight; }
    void SetPinWeight(float weight) { _pinWeight = Clamp01(weight); }
    /// Whether any muscle is held to its target at all.
    bool IsPinned() const;

    /// Parents come before their children; the first is the hips. Empty once the hips have been removed.
    std::span<Muscle> Muscles() { return _muscles; }
    std::span<const Muscle> Muscles() const { return _muscles; }
    /// The index of the joint's muscle, or -1.
    int FindMuscle(const ConfigurableJoint& joint) const;
    /// Whether `muscle` hangs, directly or not, on `ancestor`.
    bool IsChild(int muscle, int ancestor) const;
    /// The number of joints between two muscles.
    int KinshipDegree(int a, int b) const;

    /// The muscle's joint must be connected to one of the puppet's bodies.
    void AddMuscle(Muscle muscle);
    /// Lets go of a muscle and all that hang on it. They stay jointed, go limp, and move to the top level of the scene,
    /// taking their target bones with them, out of the animation's reach. The joint itself is the caller's to destroy.
    void RemoveMuscleRecursive(const ConfigurableJoint& joint);
    /// Lets a muscle and all that hang on it drop off, but keeps them listed so that they can be reconnected.
    void DisconnectMuscleRecursive(int index);
    void ReconnectMuscleRecursive(int index);
    const std::vector<Ref<PropMuscle>>& PropMuscles() const { return _propMuscles; }
    void RemovePropMuscles();

    /// Remembers the pose that the ragdoll has now.
    void SampleTargetMappedState();
    /// Moves the target bones that far toward the remembered pose, for this frame.
    void FixTargetToSampledState(float weight);
    /// Puts the target root there. The ragdoll keeps its pose relative to it, or snaps to the target.
    void Teleport(const Vec3& position, const Quat& rotation, bool moveToTarget);

    /// Enables the behaviour on the object of that name in place of the present one; false if there is none.
    bool ActivateBehaviour(std::string_view name);
    void Report(const MuscleHit& hit);
    void Report(const MuscleCollision& collision);

    /// Raised when the killing is complete.
    Event<> OnDeath;
    Event<> OnResurrection;

private:
    friend class Puppets;

    void OnValidate() override;
    void Awake() override;

    void BeforePhysics();
    void AfterPhysics();
    void RestoreTarget();
    void AfterAnimation();

    template <class... Parameters, class... Arguments>
    void TellAll(void (PuppetBehaviour::*callback)(Parameters...), Arguments&&... arguments) {
        for (const Ref<PuppetBehaviour>& behaviour : _behaviours) {
            if (behaviour) (*behaviour.*callback)(arguments...);
        }
    }
    PuppetBehaviour* ActiveBehaviour() const;

    void Adopt(Muscle& muscle);
    void IndexMuscles();
    /// With all that hang on them.
    void RemoveMuscles(const std::vector<int>& indices);
    void RemoveBrokenMuscles();
    void SetSimulated(bool simulated);
    void Reactivate();
    void ContinueDying(float step);
    /// Limp and at rest: its muscles then need no care.
    bool IsAsleep() const;
    void ReportPushes();
    void FaceLikeTarget();
    /// Turns every connected limb, with the pose sampled for it, about `pivot`, and carries `pivot` to `destination`.
    void MoveRigidly(const Vec3& pivot, const Vec3& destination, const Quat& turn);
    void HoldMuscles(float step);
    void ReadTarget(float seconds);
    void MoveToTarget();
    void KeepAnimatedPose();
    void MapToTarget();

    std::vector<Muscle> _muscles;
    uint64_t _intactAt = UINT64_MAX;  // the count of expirations when every muscle was last found whole
    std::vector<Ref<PropMuscle>> _propMuscles;
    Ref<Rigidbody> _targetRoot;
    Ref<AnimationPlayer> _targetAnimator;
    PuppetMode _mode = PuppetMode::Active;
    StateSettings _stateSettings;
    float _blendTime = 0.1f;
    /// How far the target bones show the ragdoll's pose; 0 where the art sits on the bodies themselves.
    float _mappingWeight = 1.0f;
    float _pinWeight = 1.0f;
    float _pinPower = 4.0f;  // a half-pinned muscle is held with 0.5 to this power of the full force
    float _pinDistanceFalloff = 5.0f;
    JointDrive _muscleDrive{200.0f, 0.3f};
    /// A push from a script would be undone by the pins before it moved anything, so it counts as a hit that unpins
    /// by this much times the squared change of velocity times the mass.
    float _pushUnpin = 0.035f;

    std::vector<Ref<PuppetBehaviour>> _behaviours;
    PuppetState _state = PuppetState::Alive;
    bool _initiated = false;
    bool _killing = false;
    bool _freezeWanted = false;
    bool _targetOverwritten = false;
    float _killTimeLeft = 0.0f;
    float _blendTimeLeft = 0.0f;
    float _readTime = -1.0f;  // negative while there is no reading to go on from
};

}  // namespace engine
