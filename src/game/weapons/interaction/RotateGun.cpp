/*
 * Looks for two fingers on every drag call, and while they are there keeps the gun activated and
 * turned toward the second one. A flag remembers whether this code did the activating, so that
 * losing a finger or ending the drag undoes just that.
 */
#include "game/weapons/interaction/RotateGun.h"

#include "engine/content/Fields.h"

namespace game {

void RotateGun::Describe(Fields<RotateGun>& fields) {
    fields.Operation("OnDrag", &RotateGun::OnDrag);
    fields.Operation("DragEnd", &RotateGun::DragEnd);
}

void RotateGun::OnDrag() {
    if (!_entity || !_interactionController || _entity->GetRB() == nullptr) return;
    const TouchManager* touchManager = _entity->GetTouchManager();
    if (touchManager == nullptr) return;

    if (const auto fingers = TwoFingers::Find(*touchManager)) {
        StartFiring();
        AimAt(fingers->second);
    } else {
        StopFiring();
    }
}

void RotateGun::Awake() {
    _entity = GetComponent<SpawnableEntity>();
    _interactionController = GetComponent<EntityInteractionController>();
}

void RotateGun::StartFiring() {
    // Returning before the flag is set leaves a gun that was already on running after the fingers
    // lift.
    if (_interactionController->IsActivateToggled()) return;
    _interactionController->ToggleActivateWithUI();
    _twoFingersTriggeredShoot = true;
}

void RotateGun::StopFiring() {
    // The gun may have been switched off meanwhile, and toggling it then would start it again.
    if (_twoFingersTriggeredShoot && _interactionController->IsActivateToggled()) {
        _interactionController->ToggleActivateWithUI();
    }
    _twoFingersTriggeredShoot = false;
}

void RotateGun::AimAt(const Vec2& point) const {
    Vec2 direction = point - XY(GetTransform().Position());
    // A flipped gun is mirrored: a finger at (-3, 1) from it is aimed at as (3, 1).
    if (_interactionController->IsFlipped()) direction.x = -direction.x;
    _interactionController->TurnToward(Heading(direction));
}

}  // namespace game
