/*
 * Moves weapons into and out of a character's single slot, and passes uses on to the one that is
 * held. EquipWeapon chooses a pivot by the weapon's kind, takes the weapon out of the physics,
 * lays its grip on the pivot and drops whatever was held before. DropWeapon throws the weapon with
 * its physics back on and empties the slot. The subscriptions go along with _weapon: Watch when a
 * weapon is taken, StopWatching when it is let go, so that a weapon dropped earlier cannot empty
 * the slot.
 */
#include "game/weapons/HeldWeaponManager.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/weapons/BomberAttachmentWeapon.h"
#include "game/weapons/FollowRotation.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/MeleeBase.h"
#include "game/weapons/ShieldBase.h"
#include "game/weapons/interaction/WeaponInteractionController.h"

namespace game {
namespace {

constexpr float kLostWeaponLifetime = 3.0f;

/// A carried weapon pushes nothing. A vest can still be found by blasts.
void MakeCarried(WeaponBase& weapon) {
    // Throw sets the kinematic, enabled and trigger states back, so a further change made here
    // needs its counterpart there.
    weapon.RequireComponent<Rigidbody>().SetKinematic(true);
    const bool worn = weapon.As<BomberAttachmentWeapon>() != nullptr;
    weapon.SetCollidersEnabledStatus(worn);
    if (worn) weapon.SetCollidersTriggerStatus(true);
}

void PutGripOn(Transform& pivot, const WeaponBase& weapon) {
    Transform& transform = weapon.GetTransform();
    transform.SetParent(nullptr);
    transform.SetRotation(pivot.Rotation() * weapon.PivotPoint().LocalRotation());
    // The rotation has to be set before this, because the offset from the weapon's origin to its
    // grip turns with the weapon. With the pivot at x = 5 and the grip 0.3 to the right of the
    // origin, the origin goes to 4.7 and the grip lies at 5.
    transform.SetPosition(pivot.Position() - (weapon.PivotPoint().Position() - transform.Position()));
    transform.SetParent(&pivot);
}

}  // namespace

void HeldWeaponManager::Describe(Fields<HeldWeaponManager>& fields) {
    fields.Setting("meleePivot", &HeldWeaponManager::_meleePivot);
    fields.Setting("bodyAttachmentPivot", &HeldWeaponManager::_bodyAttachmentPivot);
    fields.Setting("gunPivot", &HeldWeaponManager::_gunPivot);
    fields.Setting("hittableLayers", &HeldWeaponManager::_hittableLayers);
    fields.Setting("weaponChanged", &HeldWeaponManager::_weaponChanged);
    fields.State("weapon", &HeldWeaponManager::_weapon);
    fields.State("weaponType", &HeldWeaponManager::CurrentWeaponType);
    fields.State("canHoldWeapon", &HeldWeaponManager::_canHoldWeapon);
    fields.Operation("UseWeapon", &HeldWeaponManager::UseWeapon);
    fields.Operation("UseWornWeapon", &HeldWeaponManager::UseWornWeapon);
    fields.Operation("UseMeleeWeapon", &HeldWeaponManager::UseMeleeWeapon);
    fields.Operation("RemoveEquipability", &HeldWeaponManager::RemoveEquipability);
    fields.Operation("DropWeapon", &HeldWeaponManager::DropWeapon);
    fields.Operation("DisableWeaponUsage", &HeldWeaponManager::DisableWeaponUsage);
    fields.Operation("MakeWeaponFollowParentRotation", &HeldWeaponManager::MakeWeaponFollowParentRotation);
    fields.Operation("StopWeaponFollowParentRotation", &HeldWeaponManager::StopWeaponFollowParentRotation);
}

void HeldWeaponManager::EquipWeapon(WeaponBase& newWeapon) {
    // The refusal is silent: the weapon is left untouched and no event is raised.
    if (!_canHoldWeapon) return;

    Transform& pivot = PivotFor(newWeapon);
    MakeCarried(newWeapon);
    PutGripOn(pivot, newWeapon);
    // Equipping the weapon already held only seats it again. Without this test it would be
    // dropped, or watched twice.
    if (_weapon != &newWeapon) {
        if (_weapon) {
            Log::Debug("Drop cause pickup new wepaon");
            // Must come before _weapon is overwritten, since DropWeapon acts on whatever _weapon
            // names.
            DropWeapon(true);
        }
        _weapon = newWeapon;
        Watch(newWeapon);
    }
    // The weapon hits what its holder may hit. The layers are in place before Equip raises the
    // weapon's own event.
    newWeapon.AssignHittableLayers(_hittableLayers);
    newWeapon.Equip(*_entity);
    _weaponChanged.Raise();
}

void HeldWeaponManager::DropWeapon(bool useableAgain) {
    if (WeaponBase* weapon = _weapon.Get()) {
        Throw(*weapon);
        // Clears the weapon's holder, so that its later destruction no longer counts as a loss and
        // raises no LostEvent.
        weapon->UnEquip(useableAgain);
        StopWatching(*weapon);
        Log::Debug("Drop is called");
    }
    _weapon = nullptr;
}

void HeldWeaponManager::DisableWeaponUsage() {
    // Scheduled while _weapon still names the weapon, as DropWeapon empties the slot. The false
    // passed below marks the weapon as not equippable for the time it has left.
    if (_weapon) Destroy(_weapon->GetGameObject(), kLostWeaponLifetime);
    _canHoldWeapon = false;
    DropWeapon(false);
}

void HeldWeaponManager::UseWeapon() {
    // An empty gun does nothing here. It is refilled through AllowUseOfWeapon, or by UseGunAuto
    // with autoReload.
    if (_weapon && _weapon->CanUse()) _weapon->TryUse();
}

void HeldWeaponManager::UseWornWeapon() {
    if (_weapon && _weapon->As<BomberAttachmentWeapon>() != nullptr) UseWeapon();
}

void HeldWeaponManager::UseMeleeWeapon() {
    // Calls the blow directly, because TryUse does nothing for a hand weapon.
    if (MeleeBase* melee = _weapon ? _weapon->As<MeleeBase>() : nullptr) melee->MeleeHit();
}

void HeldWeaponManager::AllowUseOfWeapon() {
    if (_weapon) _weapon->AllowUse();
}

void HeldWeaponManager::UseGunAuto(bool autoReload) {
    GunBase* gun = _weapon ? _weapon->As<GunBase>() : nullptr;
    if (gun == nullptr) return;
    // Without autoReload an empty gun stays silent, as its TryUse refuses at zero rounds.
    if (autoReload && !gun->CanUse()) gun->Reload();
    gun->TryUse();
}

bool HeldWeaponManager::WeaponIsMelee() const {
    // A bomber vest answers false, just as a gun does.
    return !_weapon || _weapon->As<MeleeBase>() != nullptr || _weapon->As<ShieldBase>() != nullptr;
}

void HeldWeaponManager::MakeWeaponFollowParentRotation() {
    if (_gunPivot) _gunPivot->GetGameObject().RequireComponent<FollowRotation>().Follow(true);
}

void HeldWeaponManager::StopWeaponFollowParentRotation() {
    if (!_gunPivot) return;
    _gunPivot->GetGameObject().RequireComponent<FollowRotation>().Follow(false);
    // Follow(false) only stops the copying, so the last copied rotation has to be reset by hand.
    _gunPivot->SetLocalRotation({});
}

// The slot hands its holder to the weapon that it takes, and asks the holder which way it faces when it lets go.
void HeldWeaponManager::OnValidate() {
    if (GetComponent<SpawnableEntity>() == nullptr || GetComponent<EntityInteractionController>() == nullptr) {
        throw ContentError("a weapon slot needs a SpawnableEntity and an EntityInteractionController beside it");
    }
}

void HeldWeaponManager::Awake() {
    _entity = GetComponent<SpawnableEntity>();
    _unarmed = GetComponent<UnarmedWeapon>();
}

void HeldWeaponManager::OnDestroy() {
    _weaponChanged.Clear();
}

Transform& HeldWeaponManager::PivotFor(WeaponBase& weapon) const {
    if (weapon.As<BomberAttachmentWeapon>() != nullptr) return *_bodyAttachmentPivot;
    return weapon.As<MeleeBase>() != nullptr ? *_meleePivot : *_gunPivot;
}

void HeldWeaponManager::Throw(WeaponBase& weapon) const {
    Vec2 velocity = weapon.WeaponData() != nullptr ? weapon.WeaponData()->DropWeaponForce() : Vec2();
    // A drop force of (2, 3) becomes (-2, 3) for a flipped holder. A weapon without data starts
    // from zero velocity and just falls.
    if (RequireComponent<EntityInteractionController>().IsFlipped()) velocity.x = -velocity.x;

    weapon.GetTransform().SetParent(nullptr);
    auto& body = weapon.RequireComponent<Rigidbody>();
    body.SetKinematic(false);
    body.SetVelocity(WithZ(velocity));
    weapon.SetCollidersEnabledStatus(true);
    weapon.SetCollidersTriggerStatus(false);

    // It has turned with its holder, and aiming it relies on knowing which way it faces.
    weapon.RequireComponent<EntityInteractionController>().SetFlipped(weapon.GetTransform().Forward().z < 0.0f);
}

// Listens for two ends: a deletion reported by the weapon's interaction controller, and a
// destruction reported by LostEvent. StopWatching has to mirror both. The controller is required,
// so a weapon without one cannot be held.
void HeldWeaponManager::Watch(WeaponBase& weapon) {
    weapon.RequireComponent<WeaponInteractionController>().SubscribeWeaponDelete(this,
                                                                                 &HeldWeaponManager::WeaponDeleted);
    weapon.LostEvent.Add(this, &HeldWeaponManager::WeaponLost);
}

void HeldWeaponManager::StopWatching(WeaponBase& weapon) {
    weapon.RequireComponent<WeaponInteractionController>().UnsubscribeWeaponDelete(this,
                                                                                   &HeldWeaponManager::WeaponDeleted);
    weapon.LostEvent.Remove(this, &HeldWeaponManager::WeaponLost);
}

void HeldWeaponManager::WeaponDeleted() {
    Log::Debug("Drop cause weapon deleted");
    DropWeapon(true);
    // DropWeapon tells the slot's listeners nothing, so they are told here.
    _weaponChanged.Raise();
}

// A weapon destroyed in the hand, such as a worn vest that goes off or a shield shot to pieces, leaves its holder
// unarmed, and whatever follows the holder's weapon hears of it.
void HeldWeaponManager::WeaponLost() {
    // Only the slot is left to clear: the weapon has unequipped itself before raising LostEvent,
    // and being destroyed it is not thrown.
    _weapon = nullptr;
    // A holder that is itself on its way out does not announce the change.
    if (!GetGameObject().IsDoomed()) _weaponChanged.Raise();
}

}  // namespace game
