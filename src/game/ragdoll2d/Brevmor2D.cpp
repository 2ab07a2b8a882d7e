/*
 * Drives the muscles toward the animated pose in each physics step, then maps the bodies back onto
 * the rig in LateUpdate. Collisions arrive by muscle index from the broadcasters and can end in
 * Kill, which takes the pin weight to 0. Falling, getting up, gravity and jumps pass through
 * guards here before they reach the state machine or the active state. The order of the muscles
 * must stay as it was at validation, because the broadcasters hold indices into it.
 */
#include "game/ragdoll2d/Brevmor2D.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Collider2D.h"
#include "game/ragdoll2d/MuscleCollisionBroadcaster2D.h"
#include "game/ragdoll2d/StandingSystem2D.h"

namespace game {

void Brevmor2D::Describe(Fields<Brevmor2D>& fields) {
    fields.Setting("muscles", &Brevmor2D::_muscles);
    fields.Setting("layersToKill", &Brevmor2D::_layersToKill);
    fields.Setting("mainBody", &Brevmor2D::_mainBody);
    fields.Setting("target", &Brevmor2D::_target);
    fields.Setting("anchor", &Brevmor2D::_anchor);
    fields.Setting("animationComponent", &Brevmor2D::_animationComponent);
    fields.Setting("physicsComponent", &Brevmor2D::_physicsComponent);
    fields.Setting("standingSystem", &Brevmor2D::_standingSystem);
    fields.Setting("maxDownOffset", &Brevmor2D::_maxDownOffset);
    fields.Setting("groundOffset", &Brevmor2D::_groundOffset);
    fields.Setting("distanceFromGround", &Brevmor2D::_distanceFromGround);
    fields.Setting("distanceToUp", &Brevmor2D::_distanceToUp);
    fields.Setting("pinWeight", &Brevmor2D::_pinWeight);
    fields.Setting("mappedPinWeight", &Brevmor2D::_mappedPinWeight);
    fields.Setting("rotationPinWeight", &Brevmor2D::_rotationPinWeight);
    fields.Setting("maxPin", &Brevmor2D::_maxPin);
    fields.Setting("onKillEvent", &Brevmor2D::OnKillEvent);
    fields.State("isAlive", &Brevmor2D::_isAlive);
    fields.Operation("TryKill", &Brevmor2D::TryKill);
    fields.Operation("Kill", &Brevmor2D::Kill);
    fields.Operation("DisconnectAllMuscles", &Brevmor2D::DisconnectAllMuscles);
    fields.Operation("ZeroGravity", &Brevmor2D::ZeroGravity);
    fields.Operation("NormalGravity", &Brevmor2D::NormalGravity);
    fields.Operation("Jump", &Brevmor2D::Jump);
    fields.Operation("SetAnchorToPoint", &Brevmor2D::SetAnchorToPoint);
    fields.Operation("SetAnchorToPointInstantly", &Brevmor2D::SetAnchorToPointInstantly);
    fields.Operation("SetDownOffset", &Brevmor2D::SetDownOffset);
    fields.Operation("SetPinWeight", &Brevmor2D::SetPinWeight);
    fields.Operation("RemoveAnchor", &Brevmor2D::RemoveAnchor);
}

void Brevmor2D::OnValidate() {
    for (size_t i = 0; i < _muscles.size(); ++i) {
        _muscles[i].Validate();
        GameObject& limb = _muscles[i].Body().GetGameObject();
        auto* broadcaster = limb.GetComponent<MuscleCollisionBroadcaster2D>();
        // An existing broadcaster is reused, so validating again does not stack up a second one
        // that would report each hit twice.
        if (broadcaster == nullptr) broadcaster = &limb.AddComponent<MuscleCollisionBroadcaster2D>();
        broadcaster->Init(*this, i);
    }
}

void Brevmor2D::Awake() {
    // Saved before any crouch. SetDownOffset starts from these values each time, so repeated calls
    // do not add up.
    _distanceFromSave = _distanceFromGround;
    _distanceToSave = _distanceToUp;
    _activeState.OnLanding.Add(this, &Brevmor2D::Landed);
    for (Muscle2D& muscle : _muscles) muscle.Init();
    // FixedUpdate and LateUpdate use the current state without a null check, so one has to be set
    // here.
    _stateMachine.ChangeState(&_activeState);
}

void Brevmor2D::OnEnable() {
    // Muscles are initialised in Awake as well, so their Init has to bear being repeated.
    for (Muscle2D& muscle : _muscles) muscle.Init();
}

void Brevmor2D::FixedUpdate() {
    _stateMachine.CurrentState()->PhysicsUpdate();
    // The two weights multiply: 0.8 and 0.5 pin at 0.4. After Kill the product is 0, which is what
    // lets the ragdoll go limp.
    for (Muscle2D& muscle : _muscles) muscle.Update(_maxPin * _pinWeight);
}

void Brevmor2D::LateUpdate() {
    _stateMachine.CurrentState()->LateUpdate();
    // Mapping a bone moves those below it, so the whole animated pose is read first.
    for (Muscle2D& muscle : _muscles) muscle.Read();
    // Kill leaves this weight alone, so a dead ragdoll's rig goes on being mapped.
    for (Muscle2D& muscle : _muscles) muscle.LateUpdate(_mappedPinWeight);
}

void Brevmor2D::OnDestroy() {
    OnKillEvent.Clear();
    OnMuscleHit.Clear();
}

Muscle2D* Brevmor2D::FindMuscle(CharacterBoneType bone) {
    const auto found = std::ranges::find(_muscles, bone, &Muscle2D::BoneType);
    // The pointer leads into the vector and is good only while _muscles is not resized. If several
    // muscles share a bone type, the first is returned.
    return found != _muscles.end() ? &*found : nullptr;
}

void Brevmor2D::OnMuscleCollision(size_t muscleIndex, const Collision2D& collision) {
    Muscle2D& muscle = _muscles.at(muscleIndex);
    // A disconnected muscle neither reports its hits nor kills.
    if (!muscle.IsConnected()) return;
    OnMuscleHit.Raise(muscle, collision);
    // Feet are expected to touch the ground, so they leave before the layer test, though listeners
    // have already heard of the hit.
    if (muscle.BoneType() == CharacterBoneType::FrontFoot || muscle.BoneType() == CharacterBoneType::BackFoot) return;

    Log::Debug("Colllided with{}", collision.collider->Name());
    if (!_layersToKill.Contains(collision.collider->Layer())) return;
    Log::Debug("We are trying to disable pin weight");
    TryKill();
}

void Brevmor2D::TryKill() {
    if (_isAlive) Kill();
}

// Has no guard of its own: a direct call on a dead ragdoll raises the event again, while TryKill
// does so once. The flag is cleared before the event, so a listener that calls TryKill does not
// recurse.
void Brevmor2D::Kill() {
    _isAlive = false;
    _pinWeight = 0.0f;
    OnKillEvent.Raise();
}

void Brevmor2D::DisconnectAllMuscles() {
    for (Muscle2D& muscle : _muscles) muscle.DisconnectMuscle();
}

void Brevmor2D::Fall() {
    // Weightless ragdolls do not fall, and a repeated call does not enter the fall state anew.
    if (GetGravityState() == GravityState::ZeroGravity || _stateMachine.CurrentState() == &_fallState) return;
    _stateMachine.ChangeState(&_fallState);
}

void Brevmor2D::GetUp() {
    if (_stateMachine.CurrentState() == &_getUpState) return;
    // Both changes happen within one call, so no physics step runs between them and the ragdoll
    // ends up active. Only the second raises OnActiveState.
    SetBehaviourState(_getUpState);
    SetBehaviourState(_activeState);
}

void Brevmor2D::SetBehaviourState(Puppet2DState& state) {
    _stateMachine.ChangeState(&state);
    // Raised after the change, so listeners find the new state in place. Awake goes to the state
    // machine directly and raises nothing.
    if (&state == &_activeState) OnActiveState.Raise();
}

void Brevmor2D::ZeroGravity() {
    // Refused during a jump, whose landing is still to come, and outside the active state.
    if (GetGravityState() != GravityState::NormalGravity || !IsInActiveState() || _inJump) return;
    _activeState.ZeroGravity();
    for (Muscle2D& muscle : _muscles) muscle.OffGravityScale();
    // The standing system is optional. The lock taken here is released by NormalGravity.
    if (_standingSystem) _standingSystem->LockActiveState();
}

void Brevmor2D::NormalGravity() {
    // Jump calls this every time. Without the check, a jump under normal gravity would also reset
    // the velocities of the muscles.
    if (GetGravityState() != GravityState::ZeroGravity) return;
    _activeState.NormalGravity();
    for (Muscle2D& muscle : _muscles) muscle.OnGravityScale();
    if (_standingSystem) _standingSystem->UnlockActiveState();
}

void Brevmor2D::Jump(const Vec3& force, float duration, float delay) {
    if (!IsInActiveState()) return;
    NormalGravity();
    _activeState.Jump(force, duration, delay);
    // Blocks ZeroGravity until the jump's timer calls Landed.
    _inJump = true;
}

void Brevmor2D::Landed() {
    _inJump = false;
    OnLanding.Raise();
}

void Brevmor2D::SetAnchorToPoint(Transform& point, float delay) {
    _activeState.DisableOverrideGravity();
    // The bodies travel over the given time, whereas the rig turns to the point at once.
    StartRoutine(*this, MoveAnchor(point, delay));
    AnchorRig(point);
}

void Brevmor2D::SetAnchorToPointInstantly(Transform& point) {
    _activeState.DisableOverrideGravity();
    // Moves the root by the gap between anchor and point. With the root at 1, the anchor at 3 and
    // the point at 10, the root goes to 8, and an anchor that moves with it lands on 10.
    _physicsComponent->SetPosition(_physicsComponent->Position() + point.Position() - _anchor->Position());
    AnchorRig(point);
}

void Brevmor2D::AnchorRig(Transform& point) {
    _animationComponent->SetRotation(point.Rotation());
    _activeState.AnchorAnimationComponent(point, *_animationComponent);
}

Task<> Brevmor2D::MoveAnchor(Ref<Transform> point, float seconds) {
    const float end = Time::Now() + seconds;
    float progress = 0.0f;
    while (Time::Now() < end) {
        progress += Time::Delta();
        // Measured afresh each frame, so a point that moves is followed.
        const Vec3 way = point->Position() - _anchor->Position();
        // The share of the remaining way is the elapsed time in seconds, capped at 1: with frames
        // of 0.02 seconds it is 2% first, then 4%. With `seconds` at 0 or below the loop never
        // runs and nothing moves.
        _physicsComponent->SetPosition(WithZ(XY(_physicsComponent->Position() + way * Clamp01(progress))));
        co_await NextFrame();
    }
}

void Brevmor2D::SetDownOffset(float percent) {
    constexpr float kOffsetRate = 1.65f;
    constexpr float kDistanceRate = 2.0f;
    if (GetGravityState() == GravityState::ZeroGravity) return;
    // The clamp allows only downward offsets, so a percent of 0 or more stands the ragdoll up
    // again. At -0.5 this gives -0.825 of the maximum.
    _offset.y = Clamp(percent * kOffsetRate, -1.0f, 0.0f) * _maxDownOffset;
    // The faster rate reaches its limit sooner: at -0.5 the shift is already the whole negative
    // ground offset. Subtracting it raises both distances by that offset.
    const float shift = Clamp(percent * kDistanceRate, -1.0f, 0.0f) * _groundOffset;
    _distanceFromGround = _distanceFromSave - shift;
    _distanceToUp = _distanceToSave - shift;
}

}  // namespace game
