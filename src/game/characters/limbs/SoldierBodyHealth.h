#pragma once

#include <initializer_list>

#include "game/characters/limbs/SoldierPartType.h"
#include "game/characters/limbs/WholeBodyHealth.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

/// The whole-body health of a soldier of either family. It dies with its head, its torso, or a part of each leg,
/// and is disarmed with its right arm.
template <class Family>
class SoldierBodyHealth : public WholeBodyHealth<Family, SoldierPartType> {
public:
    static void Describe(Fields<SoldierBodyHealth>& fields);

    /// Raised on the first loss of a part of that arm, and then emptied.
    Event<> OnDetachedArmR;
    Event<> OnDetachedArmL;

private:
    void ApplyLossRules() override;
    bool HasLostAnyOf(std::initializer_list<SoldierPartType> parts) const;

    Ref<HeldWeaponManager> _heldWeaponManager;  // optional
};

}  // namespace game
