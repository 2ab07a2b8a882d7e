#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/physics2d/Collision2D.h"
#include "game/ragdoll2d/ActivePuppetState2D.h"
#include "game/ragdoll2d/Brevmor2DStateMachine.h"
#include "game/ragdoll2d/Muscle2D.h"

namespace game {

class StandingSystem2D;

/// A 2D active ragdoll: hinged bodies that are pulled toward an animated rig each step, and that the rig then shows.
/// It dies, and goes limp, when a muscle other than a foot touches one of its deadly layers.
class Brevmor2D : public Component {
public:
    static void Describe(Fields<Brevmor2D>& fields);

    std::vector<Muscle2D>& Muscles() { return _muscles; }
    /// Null when the ragdoll has no such limb.
    Muscle2D* FindMuscle(CharacterBoneType bone);

    void OnMuscleCollision(size_t muscleIndex, const Collision2D& collision);
    /// Does nothing to a dead ragdoll.
    void TryKill();
    void Kill();
    void DisconnectAllMuscles();

    void Fall();
    void Dead() { Fall(); }
    void GetUp();
    void SetBehaviourState(Puppet2DState& state);
    bool IsInActiveState() const { return _stateMachine.CurrentState() == &_activeState; }

    void ZeroGravity();
    void NormalGravity();
    void Jump(const Vec3& force, float duration, float delay);

    /// Draws the bodies along, for `delay` seconds, until the anchor lies on the point; the rig turns with the point.
    void SetAnchorToPoint(Transform& point, float delay);
    void SetAnchorToPointInstantly(Transform& point);
    /// Crouches for a `percent` below 0.
    void SetDownOffset(float percent);
    /// These two are accepted from content and change nothing.
    void SetPinWeight(float /*value*/, float /*time*/) {}
    void RemoveAnchor(float /*delay*/) {}

    float PinWeight() const { return _pinWeight; }
    float MappedPinWeight() const { return _mappedPinWeight; }
    float RotationPinWeight() const { return _rotationPinWeight; }
    float MaxPin() const { return _maxPin; }
    float DistanceFromGround() const { return _distanceFromGround; }
    float DistanceToUp() const { return _distanceToUp; }
    Rigidbody2D* MainBody() const { return _mainBody.Get(); }
    GravityState GetGravityState() const { return _activeState.GetGravityState(); }
    bool InJump() const { return _inJump; }
    Vec3 HandOffset() const { return _anchor->Position() - _target->Position(); }
    Vec3 Offset() const { return _offset + HandOffset(); }

    float HorizontalInput = 0.0f;
    float VerticalInput = 0.0f;

    /// Every collision of an attached muscle, also after death.
    Event<Muscle2D&, const Collision2D&> OnMuscleHit;
    Event<> OnKillEvent;
    Event<> OnActiveState;
    Event<> OnLanding;

private:
    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Landed();
    void AnchorRig(Transform& point);
    Task<> MoveAnchor(Ref<Transform> point, float seconds);

    std::vector<Muscle2D> _muscles;  // parents before their children
    LayerMask _layersToKill;
    Ref<Rigidbody2D> _mainBody;
    Ref<Transform> _target;
    Ref<Transform> _anchor;
    Ref<Transform> _animationComponent;  // root of the rig
    Ref<Transform> _physicsComponent;    // root of the bodies
    Ref<StandingSystem2D> _standingSystem;
    float _maxDownOffset = 0.0f;
    float _groundOffset = 0.0f;
    float _distanceFromGround = 0.0f;
    float _distanceToUp = 0.0f;
    float _pinWeight = 1.0f;
    float _mappedPinWeight = 1.0f;
    float _rotationPinWeight = 1.0f;
    float _maxPin = 1.0f;

    Brevmor2DStateMachine _stateMachine;
    ActivePuppetState2D _activeState{_muscles};
    FallPuppetState2D _fallState;
    GetUpPuppetState2D _getUpState;
    Vec3 _offset;
    float _distanceFromSave = 0.0f;  // the two distances as content gave them
    float _distanceToSave = 0.0f;
    bool _inJump = false;
    bool _isAlive = true;
};

}  // namespace game
