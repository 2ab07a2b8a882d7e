/*
 * Joins the generic limb health to the interface through which weapons see a soldier's limb.
 * Requests for blood go on to the base health, so the limb needs no particle settings.
 */
#pragma once

#include "game/characters/limbs/LimbHealth.h"
#include "game/characters/limbs/SoldierHealth.h"
#include "game/weapons/hits/ISoldierLimb.h"

namespace game {

/// A limb of a `SoldierHealth`, which picks its blood for it.
class SoldierPartHealth : public LimbHealth<Health, SoldierPartType>, public ISoldierLimb {
public:
    static void Describe(Fields<SoldierPartHealth>& fields) {
        fields.Base<LimbHealth>();
        fields.Setting("partType", &SoldierPartHealth::_part);
    }

    SoldierPartType PartType() const { return _part; }
    // Needs `_baseHealth` to be set, and throws `std::bad_cast` if that body is of another class.
    SoldierHealth& SoldierBaseHealth() const { return dynamic_cast<SoldierHealth&>(*_baseHealth); }
    const Component* OwnerHealth() const override { return _baseHealth.Get(); }

private:
    void SpawnBlood(const Vec3& position, const Quat& rotation, Transform& parent) const override {
        _baseHealth->SpawnRandomBlood(position, rotation, parent);
    }
};

}  // namespace game
