/*
 * Computes an interface object's rectangle from its anchors, size, position, pivot and margin.
 * OnValidate turns a named anchor into two anchor points and a pivot; Within applies them to the
 * parent rectangle it is given and stores nothing, so a setter counts from the next call on.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiArea.h"

namespace engine {
namespace {

/// The anchors as a rectangle within the unit square.
Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case Anchor::FillBottom:
            return {0.0f, 0.0f, 1.0f, 0.0f};
        case Anchor::FillTop:
            return {0.0f, 1.0f, 1.0f, 0.0f};
        case Anchor::FillLeft:
            return {0.0f, 0.0f, 0.0f, 1.0f};
        case Anchor::FillRight:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        default:
            break;
    }
    // The first nine anchors run in rows of three from the bottom left, so their order in the enum
    // matters: Right is 5, column 2 and row 1, which gives the point (1, 0.5).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2.0f, static_cast<float>(row) / 2.0f};
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Setting("anchor", &RectTransform::_anchor);
    fields.Setting("anchorMin", &RectTransform::_anchorMin);
    fields.Setting("anchorMax", &RectTransform::_anchorMax);
    fields.Setting("pivot", &RectTransform::_pivotOverride);
    fields.Setting("position", &RectTransform::_position);
    fields.Setting("size", &RectTransform::_size);
    fields.Setting("margin", &RectTransform::_margin);
}

void RectTransform::OnValidate() {
    if (_anchor) {
        const Rect span = SpanOf(*_anchor);
        SetAnchors(span.Min(), span.Max());
        // FillTop, for example, gets the pivot (0.5, 1), the middle of the top edge.
        _pivot = span.Center();
    }
    _pivot = _pivotOverride.value_or(_pivot);
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 RectTransform::Size() const {
    return UiArea::Of(GetGameObject()).rect.Size();
}

Rect RectTransform::Within(const Rect& parent) const {
    // In a parent 400 wide, with anchors and pivot at 0.5, size 100 and position 0, the left edge
    // lies 200 - 50 = 150 from the parent's.
    const Vec2 min = parent.Min() + parent.Size() * _anchorMin + _position - _size * _pivot;
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _size;
    return Insets(_margin).Shrink(Rect::FromMinMax(min, min + size));
}

void RectTransform::PlaceFromTopLeft(const Vec2& offset, const Vec2& size) {
    SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    _size = size;
    // Within subtracts size * _pivot again, so the pivot does not shift the result: offset (10,
    // 20) and height 50 put the lower edge 70 below the parent's top.
    _position = Vec2(offset.x, -offset.y - size.y) + size * _pivot;
}

}  // namespace engine
