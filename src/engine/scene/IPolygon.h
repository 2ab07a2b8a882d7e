#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A component that outlines an area of the plane.
class IPolygon {
public:
    virtual ~IPolygon() = default;

    /// The corners in order, either way round.
    virtual std::vector<Vec2> WorldPoints() const = 0;
};

}  // namespace engine
