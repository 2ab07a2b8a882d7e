/*
 * Maps a screen of any shape to canvas units centred on zero, and keeps the canvas listed in Ui
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Setting("referenceSize", &Canvas::_referenceSize, Range::Above(0));
    fields.Setting("referencePixelsPerUnit", &Canvas::_referencePixelsPerUnit, Range::Above(0));
    fields.Setting("sortingOrder", &Canvas::_sortingOrder);
}

UiArea Canvas::Area() const {
    // Templates are also checked before there is a screen.
    const Vec2 screen = Screen::Exists() ? Screen::Size() : _referenceSize;
    // A 1600 by 720 screen with the default reference size gives min(1.25, 1) = 1, so the area
    // spans -800 to 800 across and -360 to 360 upward.
    const float scale = std::min(screen.x / _referenceSize.x, screen.y / _referenceSize.y);
    const Vec2 half = screen / (2.0f * scale);
    return {Rect::FromMinMax(-half, half), Affine::From(screen / 2.0f, 0.0f, Vec2(scale))};
}

void Canvas::OnEnable() {
    Ui::Get().Add(*this);
}

void Canvas::OnDisable() {
    Ui::Get().Remove(*this);
}

}  // namespace engine
