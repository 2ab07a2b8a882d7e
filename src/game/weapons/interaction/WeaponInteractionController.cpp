/*
 * Looks for a character around a weapon and hands the weapon over to its HeldWeaponManager, and
 * switches the player's actions between those for a held and those for a free weapon. The search
 * takes in colliders within the picture's padded bounds, filtered by layer. The Operation entries
 * make the equip check and both action sets callable by name.
 */
#include "game/weapons/interaction/WeaponInteractionController.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Renderer.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {
namespace {

constexpr float kMaxEquipDistance = 1000.0f;

}  // namespace

void WeaponInteractionController::Describe(Fields<WeaponInteractionController>& fields) {
    fields.Base<EntityInteractionController>();
    fields.Setting("assignableBoxPadding", &WeaponInteractionController::_assignableBoxPadding, Range::AtLeast(0.0));
    fields.Setting("assignableLayers", &WeaponInteractionController::_assignableLayers);
    fields.Operation("CheckForEquip", &WeaponInteractionController::CheckForEquip);
    fields.Operation("EnableEquippedOptions", &WeaponInteractionController::EnableEquippedOptions);
    fields.Operation("EnableUnEquippedOptions", &WeaponInteractionController::EnableUnEquippedOptions);
}

void WeaponInteractionController::CheckForEquip() {
    if (!_weaponBase->Equippable()) return;
    if (HeldWeaponManager* slot = FindTaker()) slot->EquipWeapon(*_weaponBase);
}

HeldWeaponManager* WeaponInteractionController::GetWeaponManager(const Collider& collider) {
    return collider.GetComponentInParent<HeldWeaponManager>();
}

void WeaponInteractionController::FlipEvent() {
    if (_weaponBase->Holder() == nullptr) EntityInteractionController::FlipEvent();
}

void WeaponInteractionController::EnableEquippedOptions() {
    // A held weapon no longer offers activate or freeze, so a toggle left on could not be switched
    // off through them.
    DisableToggles();
    OfferActions(false);
}

void WeaponInteractionController::EnableUnEquippedOptions() {
    OfferActions(true);
}

void WeaponInteractionController::Awake() {
    EntityInteractionController::Awake();
    _weaponBase = RequireComponent<WeaponBase>();
}

HeldWeaponManager* WeaponInteractionController::FindTaker() const {
    const Transform& transform = GetTransform();
    const Bounds bounds = _weaponBase->GetRenderer()->GetBounds();
    // Extents are measured from the centre, so a padding of 0.5 widens the box by 1 along that
    // axis.
    const Vec3 reach = bounds.extents + _assignableBoxPadding;

    HeldWeaponManager* nearest = nullptr;
    float nearestDistance = kMaxEquipDistance;
    for (const Collider* collider :
         Physics3D::OverlapBox(bounds.center, reach, transform.Rotation(), _assignableLayers)) {
        HeldWeaponManager* slot = GetWeaponManager(*collider);
        if (slot == nullptr) continue;
        // An empty-handed character ends the search at once, even behind a nearer armed one: armed
        // at 1 and empty at 3 gives the empty one. Between two empty ones the order of the overlap
        // results decides.
        if (slot->CurrentWeapon() == nullptr) return slot;

        const float distance = glm::distance(XY(collider->GetTransform().Position()), XY(transform.Position()));
        // Distance is flat, without z, and runs to the collider's own object. The strict test
        // keeps the earlier of two equals and rules out armed characters at kMaxEquipDistance or
        // beyond.
        if (distance < nearestDistance) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void WeaponInteractionController::OfferActions(bool free) {
    AllowActivateEvent(free);
    AllowDragEvent(free);
    AllowFlipEvent(free);
    AllowFreezeEvent(free);
    AllowDeleteEvent(true);
    UpdateActionsPanel();
}

}  // namespace game
