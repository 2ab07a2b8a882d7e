#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/layout/GridLayout.h"
#include "game/core/Prelude.h"

namespace game {

/// How a cell's length is found along the axis whose count the grid does not fix.
enum class OffAxisCellSize : uint8_t { Flexible, Count, AspectRatio };

constexpr auto NamesOf(OffAxisCellSize /*type*/) {
    return std::array{"Flexible", "Count", "AspectRatio"};
}

/// A grid whose fixed columns or rows share its whole rectangle. A count of 0 leaves that side of the cells alone.
class FlexibleGridLayoutGroup : public GridLayout {
public:
    static void Describe(Fields<FlexibleGridLayoutGroup>& fields);

    OffAxisCellSize OffAxisScaling() const { return _offAxisScaling; }
    void SetOffAxisScaling(OffAxisCellSize scaling) { _offAxisScaling = scaling; }
    int OffAxisCount() const { return _offAxisCount; }
    void SetOffAxisCount(int count) { _offAxisCount = std::max(count, 0); }
    float OffAxisAspectRatio() const { return _offAxisAspectRatio; }
    void SetOffAxisAspectRatio(float ratio) { _offAxisAspectRatio = std::max(ratio, 0.0f); }

    void Arrange(const Vec2& size) override;

private:
    static constexpr int kMostLines = 100;  // far more than a screen has room for

    void UpdateCellSize(const Vec2& size);

    OffAxisCellSize _offAxisScaling = OffAxisCellSize::Flexible;
    int _offAxisCount = 1;
    float _offAxisAspectRatio = 1.0f;
};

}  // namespace game
