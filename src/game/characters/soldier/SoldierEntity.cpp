/*
 * Adds the ragdoll's part to a soldier's character behaviour. Awake looks up the sibling
 * components once, and the methods after it dereference the puppet controller unchecked, so they
 * need Awake to have run.
 */
#include "game/characters/soldier/SoldierEntity.h"

#include "engine/puppet/Puppet.h"
#include "game/ragdoll3d/BehaviourCustomPuppet.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

void SoldierEntity::OnValidate() {
    CharacterBase::OnValidate();
    // Awake requires the same two components. The weapon manager is not checked, since a soldier
    // may go without one and then idles with WeaponType::None.
    if (GetComponent<SoldierAnimationController>() == nullptr || GetComponent<SoldierPuppetController>() == nullptr) {
        throw ContentError("a soldier needs a SoldierAnimationController and a SoldierPuppetController beside it");
    }
}

void SoldierEntity::Awake() {
    CharacterBase::Awake();
    _animationController = RequireComponent<SoldierAnimationController>();
    _weaponController = GetComponent<HeldWeaponManager>();
    _puppetController = RequireComponent<SoldierPuppetController>();
    _animationController->PlayIdle(_weaponController ? _weaponController->CurrentWeaponType() : WeaponType::None);
}

void SoldierEntity::SetGhostMode(bool active) {
    CharacterBase::SetGhostMode(active);
    _puppetController->GetPuppet().SetMode(active ? PuppetMode::Kinematic : PuppetMode::Active);
    _puppetController->GetPuppetBehavior().canGetUp = !active;
}

// A move that comes before the puppet is initiated is dropped, not kept for later.
void SoldierEntity::MoveToMouseWorldPos() {
    if (_puppetController->GetPuppet().HasInitiated()) CharacterBase::MoveToMouseWorldPos();
}

}  // namespace game
