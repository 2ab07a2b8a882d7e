/*
 * Gives limbs of the `VeskoPlayHealth` family the interface through which weapons see a soldier's
 * limb.
 */
#pragma once

#include "game/characters/limbs/SoldierVeskoHealth.h"
#include "game/characters/limbs/VeskoLimbHealth.h"
#include "game/weapons/hits/ISoldierLimb.h"

namespace game {

/// A limb of a `SoldierVeskoHealth`.
class SoldierPartHealthVesko : public VeskoLimbHealth<SoldierPartType>, public ISoldierLimb {
public:
    static void Describe(Fields<SoldierPartHealthVesko>& fields) {
        fields.Base<VeskoLimbHealth>();
        fields.Setting("partType", &SoldierPartHealthVesko::_part);
    }

    SoldierPartType PartType() const { return _part; }
    // The cast is to a reference, so a base health of another class throws `std::bad_cast` instead
    // of giving null.
    SoldierVeskoHealth& SoldierBaseHealth() const { return dynamic_cast<SoldierVeskoHealth&>(*_baseHealth); }
    const Component* OwnerHealth() const override { return _baseHealth.Get(); }
};

}  // namespace game
