#pragma once

#include "game/characters/soldier/SoldierAnimationController.h"
#include "game/core/Prelude.h"
#include "game/entities/CharacterBase.h"
#include "game/ragdoll3d/SoldierPuppetController.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// A soldier whose body is an active ragdoll with a weapon slot: the base of the sandbox's and the battle's.
class SoldierEntity : public CharacterBase {
public:
    /// As a ghost, the ragdoll is kinematic and does not get up.
    void SetGhostMode(bool active) override;
    void MoveToMouseWorldPos() override;

    SoldierAnimationController& AnimationController() const { return *_animationController; }
    /// Null for a soldier without a slot.
    HeldWeaponManager* WeaponController() const { return _weaponController.Get(); }
    SoldierPuppetController& PuppetController() const { return *_puppetController; }

protected:
    SoldierEntity() = default;

    void OnValidate() override;
    /// Finds the three components and plays the idle clip.
    void Awake() override;

private:
    Ref<SoldierAnimationController> _animationController;
    Ref<HeldWeaponManager> _weaponController;
    Ref<SoldierPuppetController> _puppetController;
};

}  // namespace game
