#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Places its object's active children that have a `RectTransform`.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Insets Padding() const { return Insets(_padding); }

    /// Lets the group change its own rectangle before that is placed.
    virtual void Measure() {}
    /// `size` is that of the group's own rectangle.
    virtual void Arrange(const Vec2& size) = 0;

    template <class Visitor>
    void ForEachChild(const Visitor& visitor) const {
        for (const auto& child : GetGameObject().Children()) {
            auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
            if (rect != nullptr) visitor(*rect);
        }
    }

    int ChildCount() const;

protected:
    /// From the group's top left corner to that of a block of size `block`, aligned within the padding.
    Vec2 CornerOf(const Vec2& block, const Vec2& size) const;

private:
    Vec4 _padding;
    Vec2 _alignment{0.5f};  // (0, 0) is the bottom left of the rectangle, (1, 1) its top right
};

}  // namespace engine
