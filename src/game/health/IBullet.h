#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace game {

/// What a health may ask of the bullet that hit it.
class IBullet {
public:
    /// The bullet flies along this rotation's right axis.
    virtual Quat FlightRotation() const = 0;
    Vec3 FlightDirection() const { return FlightRotation() * kRight; }

protected:
    ~IBullet() = default;
};

}  // namespace game
