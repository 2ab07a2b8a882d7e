#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Implemented by the health of a soldier's limb, of either health family, so that attackers can spare their own.
class ISoldierLimb {
public:
    virtual ~ISoldierLimb() = default;

    /// The health of the whole body; null once that is gone.
    virtual const Component* OwnerHealth() const = 0;
};

}  // namespace game
