/*
 * Adds a tank's death to the usual entity actions: when its VeskoPlayHealth reports death, the
 * tank loses all actions that BecomeWreck withdraws.
 */
#include "game/weapons/machinery/TankEntityInteraction.h"

#include "engine/content/Fields.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

void TankEntityInteraction::Describe(Fields<TankEntityInteraction>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("health", &TankEntityInteraction::_health);
    fields.Setting("rotateAround", &TankEntityInteraction::_rotateAround);
}

void TankEntityInteraction::OnValidate() {
    // The base class overrides are hidden by these, so its own checks and start-up run only
    // through such explicit calls.
    EntityInteractionController::OnValidate();
    if (!_health || !_rotateAround) throw ContentError("a tank needs its health and its rotateAround");
}

void TankEntityInteraction::Start() {
    EntityInteractionController::Start();
    _health->OnDeathEvent.Add(this, &TankEntityInteraction::BecomeWreck);
}

void TankEntityInteraction::BecomeWreck() {
    AllowActivateEvent(false);
    AllowFlipEvent(false);
    AllowFreezeEvent(false);
    AllowDragEvent(false);
    // This call flips the freeze, so it must be skipped for an unfrozen tank, which it would
    // otherwise freeze.
    if (_toggleFreeze) ToggleFreezeEvent();
    DisableToggles();
    _toggleStretch = false;
    UpdateActionsPanel();
}

}  // namespace game
