/*
 * Carries activate, freeze and flip over to the soldier's held weapon and its clips. The weapon is
 * looked up afresh on each call through WeaponInteraction, so a switch needs no bookkeeping here.
 * The base's activate and freeze flags decide whether the weapon is driven directly: Activate and
 * Deactivate reach it only while the soldier is frozen, and UnFreeze turns it off again.
 */
#include "game/characters/soldier/SoldierInteractionController.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"

namespace game {

void SoldierInteractionController::Describe(Fields<SoldierInteractionController>& fields) {
    using Self = SoldierInteractionController;
    fields.Base<PuppetInteractionController>();
    fields.Setting("triggerWeaponSwitchedEvent", &Self::_triggerWeaponSwitchedEvent);
    fields.Setting("allRenderers", &Self::_allRenderers);
    fields.Operation("PlayAttackAnim", &Self::PlayAttackAnim);
    fields.Operation("PlayIdleAnim", &Self::PlayIdleAnim);
    fields.Operation("WeaponSwitched", &Self::WeaponSwitched);
}

void SoldierInteractionController::Awake() {
    PuppetInteractionController::Awake();
    _animationController = GetComponent<SoldierAnimationController>();
    _weaponsManager = GetComponent<HeldWeaponManager>();
}

void SoldierInteractionController::Start() {
    PuppetInteractionController::Start();
    // WeaponSwitched dereferences the animation controller without a check, so the subscription is
    // made only when there is one. Content can also turn it off with the setting.
    if (_animationController && _weaponsManager && _triggerWeaponSwitchedEvent) {
        _weaponsManager->SubscribeWeaponSwitched(this, &SoldierInteractionController::WeaponSwitched);
    }
}

void SoldierInteractionController::PlayAttackAnim() {
    _animationController->CancelNextState();
    _animationController->PlayAttack(HeldWeaponType(), true, true);
}

void SoldierInteractionController::PlayIdleAnim() {
    _animationController->PlayIdle(HeldWeaponType());
}

void SoldierInteractionController::WeaponSwitched() {
    _animationController->WeaponSwitched(HeldWeaponType());
    EntityInteractionController* weapon = WeaponInteraction();
    // A soldier that is both activated and frozen hands its activation to the weapon it has just
    // received; in other states the new weapon is left as it is.
    if (weapon != nullptr && _toggleActivate && _toggleFreeze) weapon->DirectlySetActivated(true);
}

void SoldierInteractionController::AssignNewMat() {
    PuppetInteractionController::AssignNewMat();
    // The listed renderers get the material on top of what the base assigns. Empty entries are
    // skipped.
    for (const Ref<Renderer>& renderer : _allRenderers) {
        if (renderer) renderer->SetSharedMaterial(_myMat);
    }
}

void SoldierInteractionController::Activate() {
    if (_toggleFreeze) SetWeaponActivated(true);
}

void SoldierInteractionController::Deactivate() {
    if (_toggleFreeze) SetWeaponActivated(false);
}

void SoldierInteractionController::Freeze() {
    EntityInteractionController* weapon = WeaponInteraction();
    // The weapon takes over the soldier's own activation: an activated soldier starts its weapon
    // on freezing, an idle one leaves it off. A weapon that already runs is not touched, so
    // freezing never stops it.
    if (weapon != nullptr && !weapon->IsActivateToggled()) weapon->DirectlySetActivated(_toggleActivate);
    PuppetInteractionController::Freeze();
}

void SoldierInteractionController::UnFreeze() {
    SetWeaponActivated(false);
    PuppetInteractionController::UnFreeze();
}

void SoldierInteractionController::Flip() {
    // Sets one of two absolute yaws instead of adding a half turn, so errors do not build up: a
    // flipped soldier goes to 0 degrees, an unflipped one to 180.
    _puppet->TargetRootBody().SetRotation(FromEuler({0.0f, IsFlipped() ? 0.0f : 180.0f, 0.0f}));
    TurnHipsUnlessPinned();
}

WeaponType SoldierInteractionController::HeldWeaponType() const {
    return _weaponsManager ? _weaponsManager->CurrentWeaponType() : WeaponType::None;
}

EntityInteractionController* SoldierInteractionController::WeaponInteraction() const {
    const WeaponBase* weapon = _weaponsManager ? _weaponsManager->CurrentWeapon() : nullptr;
    // Null has two causes here: no weapon in the slot, or a weapon whose object has no interaction
    // controller. Callers check once for both.
    return weapon != nullptr ? weapon->GetComponent<EntityInteractionController>() : nullptr;
}

void SoldierInteractionController::SetWeaponActivated(bool activated) const {
    EntityInteractionController* weapon = WeaponInteraction();
    if (weapon != nullptr && weapon->IsActivateToggled() != activated) weapon->DirectlySetActivated(activated);
}

}  // namespace game
