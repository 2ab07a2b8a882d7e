#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Affine.h"

namespace engine {

class Atlas;
class DrawList;
class RenderTexture;
class Sprite;
class TextLayout;
struct TextureRegion;

/// How a picture is coloured. None of it costs a draw call.
struct Paint {
    Paint() = default;
    Paint(Color tint) : color(tint) {}  // NOLINT(google-explicit-constructor): a plain tint is the usual paint

    Color color = kWhite;  // multiplies the picture
    Color add = kClear;    // added afterwards, weighted by its own alpha
    float glow = 0.0f;     // 0 covers what lies behind, 1 only adds light to it
};

struct PaintCorner {
    Vec2 position{0.0f};
    Vec2 fraction{0.5f};  // the point of the sprite shown here: (0, 0) is its bottom left, (1, 1) its top right
    Color color = kWhite;
};

struct TextStyle {
    Color color = kWhite;
    Vec2 alignment{0.5f};       // where the text sits in its area: (0, 0) bottom left, (1, 1) top right
    float outlineWidth = 0.0f;  // in the unit of the font size
    Color outlineColor = kBlack;
};

/// Records one frame, back to front. Coordinates have y up and pass through the current transform, which starts as
/// the identity: screen pixels from the bottom left.
class Painter {
public:
    Painter(DrawList& list, Atlas& atlas);

    Vec2 ScreenSize() const;
    void SetTransform(const Affine& toScreen) { _toScreen = toScreen; }
    const Affine& GetTransform() const { return _toScreen; }

    /// Keeps what follows inside the screen rectangle around `area`, and inside the clips already pushed.
    /// Every change of clip costs a draw call.
    void PushClip(const Rect& area);
    void PopClip();

    /// Until cleared, everything is drawn as a shadow of itself in this one colour.
    void SetSilhouette(std::optional<Color> color) { _silhouette = color; }

    void Clear(Color color);
    void FillRect(const Rect& area, const Paint& paint);
    void DrawSprite(const Sprite& sprite, const Rect& area, const Paint& paint = {});
    /// Shows only `part` of the sprite (fractions of it, as in `PaintCorner`), stretched over `area`.
    void DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint = {});
    /// Stretches the middle and keeps the border, each SVG pixel of which is `borderScale` units thick. The border
    /// shrinks evenly where the area is too small for it.
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, const Paint& paint = {});
    /// Repeats the sprite from the area's top left, moved left and down by `offset` tiles.
    void DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 offset, const Paint& paint = {});
    /// A convex polygon of up to 16 corners; of plain colour without a sprite.
    void DrawPolygon(const Sprite* sprite, std::span<const PaintCorner> corners, const Paint& paint = {});
    void DrawTexture(const RenderTexture& texture, const Rect& area, const Paint& paint = {});
    void DrawText(const TextLayout& text, const Rect& area, const TextStyle& style);

private:
    Paint Effective(const Paint& paint) const;
    void AddQuad(const TextureRegion& region, const Rect& area, const Rect& part, const Paint& paint);
    void AddSpriteQuad(const Sprite& sprite, const TextureRegion& region, Rect area, Rect part, const Paint& paint);
    void AddLetters(const TextLayout& text, const Rect& area, Vec2 alignment, float outline, Color color);
    /// The current clip in the current coordinates.
    Rect VisibleArea() const;
    bool IsVisible(const Rect& area) const;

    DrawList& _list;
    Atlas& _atlas;
    Affine _toScreen;
    std::optional<Color> _silhouette;
    std::vector<glm::ivec4> _clips;
};

}  // namespace engine
