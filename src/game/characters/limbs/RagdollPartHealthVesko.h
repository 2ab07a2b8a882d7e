#pragma once

#include <string>

#include "game/characters/limbs/RagdollVeskoHealth.h"
#include "game/characters/limbs/VeskoLimbHealth.h"

namespace game {

/// A limb of a `RagdollVeskoHealth`, known by a name that no other limb of its body has.
class RagdollPartHealthVesko : public VeskoLimbHealth<std::string> {
public:
    static void Describe(Fields<RagdollPartHealthVesko>& fields) {
        fields.Base<VeskoLimbHealth>();
        fields.Setting("partID", &RagdollPartHealthVesko::_part);
    }

    const std::string& PartID() const { return _part; }
    RagdollVeskoHealth& RagdollBaseHealth() const { return dynamic_cast<RagdollVeskoHealth&>(*_baseHealth); }
};

}  // namespace game
