#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines children up at their own sizes.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    float Spacing() const { return _spacing; }
    /// What the children need, with the padding.
    Vec2 ContentSize() const;

    void Measure() override;
    void Arrange(const Vec2& size) override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    int _axis;  // 0 for x, 1 for y
    float _spacing = 0.0f;
    bool _fitContent = false;  // the group takes its content's size
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace engine
