/*
 * Turns item actions into changes of a ragdoll's puppet, its behaviour and its animation player.
 * Awake fetches these three, and the other methods use them untested, so it has to run first.
 * Freezing stops the clip and makes the bodies kinematic, and unfreezing undoes this in a way that
 * depends on whether the character is balanced, meaning that its behaviour is in the Puppet state.
 * The operations for content do nothing while the character is frozen, so that they cannot undo
 * part of the freeze.
 */
#include "game/characters/PuppetInteractionController.h"

#include "engine/content/Fields.h"

namespace game {

void PuppetInteractionController::Describe(Fields<PuppetInteractionController>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("animationPlayer", &PuppetInteractionController::_animationPlayer);
    fields.Operation("DisablePinning", &PuppetInteractionController::DisablePinning);
    fields.Operation("SetCanGetUp", &PuppetInteractionController::SetCanGetUp);
    fields.Operation("TrySetKinematic", &PuppetInteractionController::TrySetKinematic);
    fields.Operation("TrySetNonKinematic", &PuppetInteractionController::TrySetNonKinematic);
}

void PuppetInteractionController::DisablePinning() {
    if (_toggleFreeze) return;
    _behaviorPuppet->SetState(BehaviourCustomPuppet::State::Unpinned);
    // Set together with the state, and also refused while frozen.
    _behaviorPuppet->unpinnedMuscleKnockout = true;
}

void PuppetInteractionController::SetCanGetUp(bool canGetUp) {
    if (!_toggleFreeze) _behaviorPuppet->canGetUp = canGetUp;
}

void PuppetInteractionController::TrySetKinematic(bool noCollider) {
    if (_toggleFreeze) return;
    // The main body is optional here, whereas the collider is taken to exist.
    if (Rigidbody* body = _entity->GetRB()) body->SetKinematic(true);
    if (noCollider) _entity->GetCollider().SetEnabled(false);
}

void PuppetInteractionController::TrySetNonKinematic(bool /*noCollider*/) {
    if (_toggleFreeze) return;
    if (Rigidbody* body = _entity->GetRB()) body->SetKinematic(false);
    _entity->GetCollider().SetEnabled(true);
}

void PuppetInteractionController::OnValidate() {
    EntityInteractionController::OnValidate();
    // A player found below the object is enough, because Awake falls back on the same search.
    if (!_animationPlayer && GetComponentInChildren<AnimationPlayer>() == nullptr) {
        throw ContentError("a ragdoll's controller needs an AnimationPlayer");
    }
    if (GetComponent<SoldierPuppetController>() == nullptr) {
        throw ContentError("a ragdoll's controller needs a SoldierPuppetController beside it");
    }
}

void PuppetInteractionController::Awake() {
    EntityInteractionController::Awake();
    if (!_animationPlayer) _animationPlayer = GetComponentInChildren<AnimationPlayer>();
    const auto& puppetController = RequireComponent<SoldierPuppetController>();
    _puppet = puppetController.GetPuppet();
    _behaviorPuppet = puppetController.GetPuppetBehavior();
}

void PuppetInteractionController::Freeze() {
    _animationPlayer->SetSpeed(0.0f);
    // Only a balanced puppet changes its mode. A limp one keeps its mode and is held by its
    // kinematic bodies alone.
    if (IsBalanced()) _puppet->SetMode(PuppetMode::Kinematic);
    _behaviorPuppet->canGetUp = false;
    SetOwnBodiesKinematic(true);
}

void PuppetInteractionController::UnFreeze() {
    _animationPlayer->SetSpeed(1.0f);
    if (IsBalanced()) {
        // Mirrors the test in Freeze: the state is read afresh, and only a balanced character gets
        // the active mode and its main collider back.
        _puppet->SetMode(PuppetMode::Active);
        _entity->GetCollider().SetEnabled(true);
    }
    _behaviorPuppet->canGetUp = true;
    // This releases the character's bodies, so the exception for the target root below has to come
    // after it.
    SetOwnBodiesKinematic(false);
    // Its collider is off until the character stands again, so it would sink through the floor.
    if (!IsBalanced()) _puppet->TargetRootBody().SetKinematic(true);
}

void PuppetInteractionController::DragFrozen() {
    std::vector<Rigidbody*> bodies;
    // The first muscle's body and the target root are dragged together, which keeps the ragdoll
    // and the target it follows from drifting apart. A puppet with no muscles moves by its root
    // alone.
    if (!_puppet->Muscles().empty()) bodies.push_back(&_puppet->Muscles().front().Body());
    bodies.push_back(&_puppet->TargetRootBody());
    MoveWithFinger(bodies);
}

void PuppetInteractionController::TurnHipsUnlessPinned() {
    // The mode counts only once the puppet has been initiated.
    const bool isKinematic = _puppet->HasInitiated() && _puppet->Mode() == PuppetMode::Kinematic;
    const bool isLimp = _behaviorPuppet->GetState() == BehaviourCustomPuppet::State::Unpinned;
    // Any one of the three is enough: a kinematic puppet, a frozen character or a limp one.
    if (isKinematic || _toggleFreeze || isLimp) _behaviorPuppet->FlipYRot();
}

bool PuppetInteractionController::IsBalanced() const {
    return _behaviorPuppet->GetState() == BehaviourCustomPuppet::State::Puppet;
}

}  // namespace game
