#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite with its pivot at the object.
class SpriteRenderer : public Renderer {
public:
    /// How the sprite fills a size other than its own.
    enum class DrawMode : uint8_t { Simple, Sliced, Tiled };

    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// In local units: the size that was set, else the sprite's own.
    Vec2 Size() const;
    void SetSize(const Vec2& size) { _size = size; }
    void SetDrawMode(DrawMode mode) { _drawMode = mode; }
    void SetFlipX(bool flip) { _flipX = flip; }

private:
    Rect ShapeBounds() const override;
    void DrawShape(Painter& painter, Shading shading) const override;
    Affine ShapeToWorld() const override;

    const Sprite* _sprite = nullptr;
    Color _color = kWhite;
    DrawMode _drawMode = DrawMode::Simple;
    Vec2 _size;  // zero for the sprite's own
    bool _flipX = false;
};

constexpr auto NamesOf(SpriteRenderer::DrawMode /*mode*/) {
    return std::array{"Simple", "Sliced", "Tiled"};
}

}  // namespace engine
