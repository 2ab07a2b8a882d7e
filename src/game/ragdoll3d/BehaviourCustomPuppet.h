#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetEvent.h"
#include "game/ragdoll3d/MuscleProps.h"

namespace game {

/// The balance of every 3D active ragdoll. Hits loosen the muscles' pins; a puppet whose bones are then pushed too far
/// from its animation goes limp, and gets up again once it has lain still on the ground for long enough.
class BehaviourCustomPuppet final : public PuppetBehaviour {
public:
    enum class State : uint8_t { Puppet, Unpinned, GetUp };
    /// What a balanced, undisturbed puppet does: stay simulated, show only its animation, or turn kinematic.
    enum class NormalMode : uint8_t { Active, Unmapped, Kinematic };
    friend constexpr auto NamesOf(State) { return std::array{"Puppet", "Unpinned", "GetUp"}; }
    friend constexpr auto NamesOf(NormalMode) { return std::array{"Active", "Unmapped", "Kinematic"}; }

    struct MasterProps {
        static void Describe(Fields<MasterProps>& fields);

        NormalMode normalMode = NormalMode::Active;
        float mappingBlendSpeed = 10.0f;
        bool activateOnStaticCollisions = false;
        float activateOnImpulse = 0.0f;
    };

    using CollisionImpulseDelegate = Event<const MuscleCollision&, float>;

    static void Describe(Fields<BehaviourCustomPuppet>& fields);

    State GetState() const { return _state; }
    void SetState(State newState);
    void Unpin() { SetState(State::Unpinned); }
    /// Turns the hips, and with them the whole ragdoll, half round about the spine.
    void FlipYRot();
    /// Starts the wait before a get-up anew.
    void PostponeGetUp() { _unpinnedTimer = 0.0f; }
    void SetHasCollided(bool hasCollided) { _hasCollidedSinceGetUp = hasCollided; }

    void MoveTarget(const Vec3& position);
    /// Takes only the roll of `rotation`; the target keeps its yaw.
    void RotateTarget(const Quat& rotation);
    void GroundTarget(LayerMask layers) override;
    bool IsGrounded() const;
    bool IsProne() const;

    /// Gives each muscle its material for being balanced or limp, and switches off the colliders that ask for it.
    void SetColliders(bool unpinned);

    // A boost makes muscles harder to unpin (immunity) or harder on other puppets (impulseMlp), and wears off.
    // `boostParents` and `boostChildren` are the shares of it that pass each joint.
    void Boost(float immunity, float impulseMlp);
    void Boost(int muscle, float immunity, float impulseMlp, float boostParents = 0.0f, float boostChildren = 0.0f);
    void BoostImmunity(float immunity);
    void BoostImmunity(int muscle, float immunity, float boostParents = 0.0f, float boostChildren = 0.0f);
    void BoostImpulseMlp(float impulseMlp);
    void BoostImpulseMlp(int muscle, float impulseMlp, float boostParents = 0.0f, float boostChildren = 0.0f);

    /// Whether muscles that are configured with little pin weight can knock the puppet out as easily as the others.
    bool unpinnedMuscleKnockout = true;
    bool canGetUp = true;
    bool canUpdate = true;
    bool canMoveTarget = true;
    /// Of the ground that the puppet is on.
    Vec3 platformVelocity;

    PuppetEvent onGetUpProne;
    PuppetEvent onGetUpSupine;
    PuppetEvent onLoseBalance;
    PuppetEvent onLoseBalanceFromPuppet;
    PuppetEvent onLoseBalanceFromGetUp;
    PuppetEvent onRegainBalance;
    Event<const MuscleCollision&> OnCollision;
    CollisionImpulseDelegate OnCollisionImpulse;

private:
    void OnInitiate() override;
    void OnActivate() override;
    void OnDeactivate() override { _state = State::Unpinned; }
    void OnReactivate() override;
    void KillStart() override;
    void KillEnd() override { SetState(State::Unpinned); }
    void Resurrect() override;
    void OnTeleport(const Quat& deltaRotation, const Vec3& deltaPosition, const Vec3& pivot,
                    bool moveToTarget) override;
    void OnMuscleAdded(Muscle& muscle) override { SetColliders(muscle, _state == State::Unpinned); }
    void OnMuscleRemoved(Muscle& muscle) override { SetColliders(muscle, true); }
    void OnMuscleDisconnected(Muscle& muscle) override { SetColliders(muscle, true); }
    void OnMuscleReconnected(Muscle& muscle) override;
    void OnPhysicsStep(float deltaTime) override;
    void OnAfterAnimation(float deltaTime) override;
    void OnReadBehaviour(float deltaTime) override;
    void OnMuscleHitBehaviour(const MuscleHit& hit) override;
    void OnMuscleCollisionBehaviour(const MuscleCollision& collision) override;

    std::span<Muscle> Muscles() const { return GetPuppet().Muscles(); }
    template <class Action>
    void ForConnectedMuscles(const Action& action) const {
        for (Muscle& muscle : Muscles()) {
            if (muscle.IsConnected()) action(muscle);
        }
    }
    const MuscleProps& GetProps(MuscleGroup group) const;
    void SetColliders(const Muscle& muscle, bool unpinned) const;
    /// 1, except while getting up: then `atStart` for a loose muscle, fading to 1 as it is pinned.
    float GetUpFactor(const Muscle& muscle, float atStart) const;
    void ReportSetupFaults() const;

    void EnterPuppet();
    void EnterUnpinned();
    void EnterGetUp();
    void PlaceTargetForGetUp(bool prone);

    void DropProps();
    void FadeBoosts(float deltaTime);
    void StayLimp(float mappingStep);
    bool IsReadyToGetUp() const;
    /// False if a muscle is too far from its target for that.
    bool RegainPins(float deltaTime);
    bool IsKnockedOut(const Muscle& muscle, const MuscleProps& props) const;
    void LimitPinsByLegs();
    void ChangeNormalMode();
    bool SetKinematic() const;
    void BlendMapping(float deltaTime);

    bool IsIgnored(const MuscleCollision& collision);
    float GetImpulse(const MuscleCollision& collision, float& threshold) const;
    bool Activate(const Collision& collision, float impulse) const;
    void NoteCollision();
    void UnPin(int muscleIndex, float unpin);
    void UnPinMuscle(Muscle& muscle, float unpin) const;
    float GetFalloff(int muscle, int origin, float parents, float children, float group = 0.0f) const;
    bool InOneGroup(MuscleGroup a, MuscleGroup b) const;
    void Raise(float MuscleState::* boost, float value, int origin, float parents, float children);

    MasterProps _masterProps;
    LayerMask _groundLayers;
    LayerMask _collisionLayers;
    float _collisionThreshold = 0.0f;
    Curve _collisionResistance = Curve::Constant(3.0f);  // by the speed of the muscle's target
    std::vector<CollisionResistanceMultiplier> _collisionResistanceMultipliers;
    int _maxCollisions = 30;  // in one step
    float _regainPinSpeed = 1.0f;
    float _boostFalloff = 1.0f;
    MuscleProps _defaults;
    std::vector<MusclePropsGroup> _groupOverrides;
    float _knockOutDistance = 1.0f;
    float _unpinnedMuscleWeightMlp = 0.3f;
    float _maxRigidbodyVelocity = 10.0f;  // at the moment of going limp
    float _pinWeightThreshold = 1.0f;     // a muscle pinned more firmly cannot knock the puppet out
    bool _dropProps = false;
    float _getUpDelay = 5.0f;
    float _maxGetUpVelocity = 0.3f;
    float _minGetUpDuration = 1.0f;
    float _getUpCollisionResistanceMlp = 2.0f;
    float _getUpRegainPinSpeedMlp = 2.0f;
    float _getUpKnockOutDistanceMlp = 10.0f;
    Vec3 _getUpOffsetProne;  // from the hips to the target root, in the root's frame
    Vec3 _getUpOffsetSupine;
    bool _isQuadruped = false;
    float _groundedCheckRadius = 2.0f;

    State _state = State::Unpinned;
    NormalMode _lastNormalMode = NormalMode::Active;
    float _unpinnedTimer = 0.0f;
    float _getUpTimer = 0.0f;
    Vec3 _hipsForward;  // the way the character faces, in the hips' frame
    Vec3 _hipsUp;
    Vec3 _getUpPosition;
    float _getupAnimationBlendWeight = 0.0f;  // how much of the target's pose is still the one it lay in
    bool _getUpTargetFixed = false;
    bool _getupDisabled = false;
    bool _eventsEnabled = false;
    bool _hasBoosted = false;
    bool _dropPropFlag = false;
    bool _hasCollidedSinceGetUp = false;
    float _lastCollisionTime = 0.0f;
    int _collisions = 0;
};

}  // namespace game
