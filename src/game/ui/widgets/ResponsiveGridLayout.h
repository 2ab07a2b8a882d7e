#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Sizes the cells of the grid on its object so that so many columns and rows fill it.
class ResponsiveGridLayout : public Component {
public:
    static void Describe(Fields<ResponsiveGridLayout>& fields);

    /// A count of 0 leaves that side of the cells alone.
    void Resize() const;

    int numberOfColumns = 3;
    int numberOfRows = 3;

private:
    static constexpr int kMostLines = 100;  // columns or rows, far more than a screen has room for

    void OnValidate() override { Resize(); }
    void Start() override { Resize(); }
};

}  // namespace game
