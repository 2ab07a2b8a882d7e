/*
 * Lets a scene object show one sprite: it registers the settings, works out size and local bounds,
 * and picks the painter's plain, sliced or tiled call. Size feeds ShapeBounds, the rectangle that
 * all three calls fill. Without a sprite the bounds are empty and nothing is painted.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Setting("sprite", &SpriteRenderer::_sprite);
    fields.Setting("color", &SpriteRenderer::_color);
    fields.Setting("drawMode", &SpriteRenderer::_drawMode);
    fields.Setting("size", &SpriteRenderer::_size, Range::AtLeast(0));
    fields.Setting("flipX", &SpriteRenderer::_flipX);
    fields.Operation("SetSprite", &SpriteRenderer::SetSprite);
}

Vec2 SpriteRenderer::Size() const {
    // The size counts as unset only when both parts are zero, so (0, 3) is kept.
    return _size == Vec2() && _sprite != nullptr ? _sprite->Size() : _size;
}

Rect SpriteRenderer::ShapeBounds() const {
    return _sprite != nullptr ? _sprite->AreaAtSize(Size()) : Rect();
}

void SpriteRenderer::DrawShape(Painter& painter, Shading shading) const {
    if (_sprite == nullptr) return;
    shading.paint.color = shading.paint.color * _color;
    // An offset also sends simple and sliced sprites through the tiled call, with one tile as
    // large as the whole area.
    if (_drawMode == DrawMode::Tiled || shading.textureOffset != Vec2()) {
        const Vec2 tile = _drawMode == DrawMode::Tiled ? _sprite->Size() : Size();
        painter.DrawTiled(*_sprite, ShapeBounds(), tile, shading.textureOffset, shading.paint);
    } else if (_drawMode == DrawMode::Sliced) {
        painter.DrawSliced(*_sprite, ShapeBounds(), 1.0f / _sprite->PixelsPerUnit(), shading.paint);
    } else {
        painter.DrawSprite(*_sprite, ShapeBounds(), shading.paint);
    }
}

Affine SpriteRenderer::ShapeToWorld() const {
    Affine toWorld = Renderer::ShapeToWorld();
    // Negating the x axis mirrors about the pivot, which lies at the local origin.
    if (_flipX) toWorld.x = -toWorld.x;
    return toWorld;
}

}  // namespace engine
