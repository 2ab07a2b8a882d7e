/*
 * Checks that both references are set, applies the configured start state and waits for the
 * puppet's death to stop its target root.
 */
#include "game/ragdoll3d/SoldierPuppetController.h"

#include "engine/content/Fields.h"

namespace game {

void SoldierPuppetController::Describe(Fields<SoldierPuppetController>& fields) {
    fields.Setting("startDead", &SoldierPuppetController::_startDead);
    fields.Setting("startUnpinned", &SoldierPuppetController::_startUnpinned);
    fields.Setting("puppet", &SoldierPuppetController::_puppet);
    fields.Setting("behaviorPuppet", &SoldierPuppetController::_behaviorPuppet);
    fields.Operation("Unpin", &SoldierPuppetController::Unpin);
}

void SoldierPuppetController::OnValidate() {
    if (!_puppet || !_behaviorPuppet) throw ContentError("needs a puppet and a behaviorPuppet");
}

void SoldierPuppetController::Start() {
    // Subscribed before the kill below, so that a puppet that starts dead is also handled by
    // SoldierDeath.
    _puppet->OnDeath.Add(this, &SoldierPuppetController::SoldierDeath);
    if (_startDead) _puppet->Kill();
    if (_startUnpinned) Unpin();
}

void SoldierPuppetController::SoldierDeath() {
    Rigidbody& root = _puppet->TargetRootBody();
    root.SetKinematic(true);
    // Only the first collider found on or below the root is disabled.
    if (auto* collider = root.GetComponentInChildren<Collider>()) collider->SetEnabled(false);
    _puppet->OnDeath.Remove(this, &SoldierPuppetController::SoldierDeath);
}

}  // namespace game
