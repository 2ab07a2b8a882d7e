/*
 * Turns the set of lost parts into what it means for a soldier: death, disarming and an event for
 * each arm. The rules read the whole set, so a left foot and a later right thigh together kill.
 */
#include "game/characters/limbs/SoldierBodyHealth.h"

#include "engine/content/Fields.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

template <class Family>
void SoldierBodyHealth<Family>::Describe(Fields<SoldierBodyHealth>& fields) {
    fields.template Base<WholeBodyHealth<Family, SoldierPartType>>();
    fields.Setting("heldWeaponManager", &SoldierBodyHealth::_heldWeaponManager);
}

template <class Family>
void SoldierBodyHealth<Family>::ApplyLossRules() {
    using enum SoldierPartType;
    const bool lostBothLegs = HasLostAnyOf({THIGHL, LOWLEGL, FOOTL}) && HasLostAnyOf({THIGHR, LOWLEGR, FOOTR});
    const bool lostRightArm = HasLostAnyOf({ARMR, FOREARMR});

    if (HasLostAnyOf({HEAD, BODY}) || lostBothLegs) {
        this->Kill(DamageType::Regular);
    } else if (lostRightArm && _heldWeaponManager) {
        _heldWeaponManager->DisableWeaponUsage();
    }
    // The event is emptied before it is raised, so losing the upper arm after the forearm does not
    // call the same listeners twice.
    if (lostRightArm) std::exchange(OnDetachedArmR, {}).Raise();
    if (HasLostAnyOf({ARML, FOREARML})) std::exchange(OnDetachedArmL, {}).Raise();
}

template <class Family>
bool SoldierBodyHealth<Family>::HasLostAnyOf(std::initializer_list<SoldierPartType> parts) const {
    return std::ranges::any_of(parts, [this](SoldierPartType part) { return this->HasLost(part); });
}

// The member definitions are in this file, so each family in use must be instantiated here.
template class SoldierBodyHealth<Health>;
template class SoldierBodyHealth<VeskoPlayHealth>;

}  // namespace game
