/*
 * Draws a sprite or a plain rectangle in one of four modes. Draw prefers the override sprite and
 * handles Fit and Cover itself; the other modes, and any mode without a sprite, go to DrawFilled,
 * which also cuts the width to the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace engine {

Vec2 FitInside(const Vec2& picture, const Vec2& room) {
    // The tighter direction decides: a 200 by 100 picture in a room of 100 by 100 is scaled by
    // min(0.5, 1) to 100 by 50.
    return picture * std::min(room.x / picture.x, room.y / picture.y);
}

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Setting("sprite", &Image::_sprite);
    fields.Setting("mode", &Image::_mode);
    fields.Setting("fillAmount", &Image::_fillAmount, Range::Fraction());
    fields.Setting("borderScale", &Image::_borderScale, Range::AtLeast(0));
    fields.Operation("SetSprite", &Image::SetSprite);
    fields.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Draw(Painter& painter, const Rect& area, float opacity) const {
    const Sprite* sprite = _overrideSprite != nullptr ? _overrideSprite : _sprite;
    const Color tint = Tint(opacity);
    if (sprite != nullptr && _mode == ImageMode::Fit) {
        // The area's origin is its pivot, towards which the picture shrinks.
        const Vec2 shrink = FitInside(sprite->PixelSize(), area.Size()) / area.Size();
        painter.DrawSprite(*sprite, Rect::FromMinMax(area.Min() * shrink, area.Max() * shrink), tint);
    } else if (sprite != nullptr && _mode == ImageMode::Cover) {
        // Here the area is fitted into the sprite, to find the largest part with the area's shape.
        // A 100 by 100 area and a 200 by 100 sprite give half = (0.25, 0.5), so x runs from 0.25
        // to 0.75.
        const Vec2 half = FitInside(area.Size(), sprite->PixelSize()) / sprite->PixelSize() / 2.0f;
        painter.DrawSpritePart(*sprite, area, Rect::FromMinMax(0.5f - half, 0.5f + half), tint);
    } else {
        DrawFilled(painter, sprite, area, _mode == ImageMode::Filled ? _fillAmount : 1.0f, tint);
    }
}

void Image::DrawFilled(Painter& painter, const Sprite* sprite, const Rect& area, float amount, Color tint) const {
    if (amount <= 0.0f) return;
    const Rect filled{area.x, area.y, area.width * amount, area.height};
    if (sprite == nullptr) {
        painter.FillRect(filled, tint);
    } else if (sprite->HasBorder()) {
        painter.DrawSliced(*sprite, filled, _borderScale, tint);
    } else {
        // The sprite is cut by the same share as the area, so the visible part is not squeezed.
        painter.DrawSpritePart(*sprite, filled, {0.0f, 0.0f, amount, 1.0f}, tint);
    }
}

}  // namespace engine
