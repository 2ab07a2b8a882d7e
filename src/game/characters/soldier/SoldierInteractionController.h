#pragma once

#include <vector>

#include "game/characters/PuppetInteractionController.h"
#include "game/characters/soldier/SoldierAnimationController.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// Item actions on a soldier. A frozen soldier plays no clips, so its weapon is then activated in its place.
class SoldierInteractionController final : public PuppetInteractionController {
public:
    static void Describe(Fields<SoldierInteractionController>& fields);

    // Wired by content.
    void PlayAttackAnim();
    void PlayIdleAnim();
    /// Has the soldier go on idling or attacking with what it holds now.
    void WeaponSwitched();

private:
    void Awake() override;
    void Start() override;
    void AssignNewMat() override;
    void Activate() override;
    void Deactivate() override;
    void Freeze() override;
    void UnFreeze() override;
    void Flip() override;

    WeaponType HeldWeaponType() const;
    /// Null without a weapon.
    EntityInteractionController* WeaponInteraction() const;
    /// Only if that is a change.
    void SetWeaponActivated(bool activated) const;

    bool _triggerWeaponSwitchedEvent = true;
    std::vector<Ref<Renderer>> _allRenderers;
    Ref<SoldierAnimationController> _animationController;
    Ref<HeldWeaponManager> _weaponsManager;
};

}  // namespace game
