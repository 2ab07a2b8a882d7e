#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/IPolygon.h"

namespace engine {

/// The area inside a closed path, which may be concave but must not cross itself.
class PolygonCollider2D final : public Collider2D, public IPolygon {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    /// In the object's own space, either way round.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    std::vector<Vec2> WorldPoints() const override;
    Outline2D WorldOutline() const override { return {WorldPoints()}; }

private:
    void OnValidate() override;

    std::vector<Vec2> _points;
};

}  // namespace engine
