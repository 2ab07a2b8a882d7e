/*
 * Turns drawing calls into coloured, textured convex polygons and adds them to the draw list in
 * the order of the calls. Fills, sprites, tiles, letters and render textures end in AddQuad, while
 * free polygons build their own vertices. On the way the paint passes through Effective, positions
 * through the current transform, and picture fractions through a texture region. Transform,
 * silhouette and clip stack are shared by these calls and hold until changed, so they must be set
 * before the drawing they are meant for.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/backend/Atlas.h"
#include "engine/render/backend/DrawList.h"
#include "engine/render/backend/Typeface.h"

namespace engine {
namespace {

constexpr Rect kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};
// In order around the quad, because AddQuad passes them on as the outline of a polygon.
const std::array<Vec2, 4> kQuadCorners{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
constexpr std::size_t kMostPolygonCorners = 16;
// Serves two tests in AddSpriteQuad: how far the x axis may tilt before a quad counts as slanted,
// and how near 0 or 1 a part must come to count as touching the sprite's edge.
constexpr float kEdgeTolerance = 1e-4f;
/// Tiles smaller than this on screen would be a blur made of a huge number of quads.
constexpr float kSmallestTilePixels = 2.0f;

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 128, and anything above 1
// becomes 255.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and called for every vertex
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A vertex with the paint's colours and no place yet.
Vertex PaintedVertex(const Paint& paint) {
    const Color& tint = paint.color;
    // Scaled by the tint's alpha as well, so that the added colour fades out together with the
    // picture.
    const float added = paint.add.a * tint.a;
    // The colours are multiplied by alpha here, and glow lowers the alpha alone. White at alpha
    // 0.5 with glow 1 gives (128, 128, 128, 0): it still brings light but covers nothing.
    return {.position = {},
            .uv = {},
            .multiply = {ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a),
                         ToByte(tint.a * (1.0f - paint.glow))},
            .add = {ToByte(paint.add.r * added), ToByte(paint.add.g * added), ToByte(paint.add.b * added), 0}};
}

}  // namespace

// The first clip is the whole screen, as low corner (x, y) and high corner (z, w). It is never
// popped, so `_clips.back()` always exists.
Painter::Painter(DrawList& list, Atlas& atlas)
    : _list(list), _atlas(atlas), _clips{glm::ivec4(0, 0, list.ScreenSize())} {}

Vec2 Painter::ScreenSize() const {
    return _list.ScreenSize();
}

void Painter::PushClip(const Rect& area) {
    const Rect screen = _toScreen.Enclose(area);
    const glm::vec4 outer = _clips.back();
    // Clamping both corners to the outer clip means a nested clip can never grow. In an outer
    // range of 0 to 800, an area from 700 to 900 becomes 700 to 800, and one from 900 to 1000
    // shrinks to nothing at 800.
    const auto inside = [&](Vec2 point) {
        return glm::round(glm::clamp(point, Vec2(outer.x, outer.y), Vec2(outer.z, outer.w)));
    };
    _list.SetClip(_clips.emplace_back(inside(screen.Min()), inside(screen.Max())));
}

void Painter::PopClip() {
    // A pop without a push leaves the screen's own clip in place.
    if (_clips.size() > 1) _clips.pop_back();
    _list.SetClip(_clips.back());
}

void Painter::Clear(Color color) {
    _list.SetClearColor(color);
}

void Painter::FillRect(const Rect& area, const Paint& paint) {
    AddQuad(_atlas.White(), area, kWholePicture, paint);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Paint& paint) {
    DrawSpritePart(sprite, area, kWholePicture, paint);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, const Paint& paint) {
    if (IsVisible(area)) AddSpriteQuad(sprite, _atlas.Find(sprite), area, part, paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale, const Paint& paint) {
    if (!IsVisible(area)) return;
    const Vec2 low = sprite.BorderLow();
    const Vec2 high = sprite.BorderHigh();
    // How often the two borders fit into the area along each axis. The lower limits keep a sprite
    // without borders from dividing by zero and a negative size from turning the scale negative.
    const Vec2 room = glm::max(area.Size(), 0.0f) / glm::max(low + high, 1e-6f);
    // One scale for both axes keeps the corners in proportion. With borders of 10 on both sides,
    // an area 10 wide and a borderScale of 1, it is 0.5: each border gets 5 and the middle
    // nothing.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<Vec2, 4> places{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    // The same cuts as fractions of the picture: borders of 10 in a picture 100 wide cut at 0,
    // 0.1, 0.9 and 1.
    const std::array<Vec2, 4> parts{Vec2(0.0f), low / sprite.PixelSize(), 1.0f - high / sprite.PixelSize(), Vec2(1.0f)};

    const TextureRegion region = _atlas.Find(sprite);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& cuts) {
                return Rect::FromMinMax(Vec2(cuts[column].x, cuts[row].y), Vec2(cuts[column + 1].x, cuts[row + 1].y));
            };
            AddSpriteQuad(sprite, region, slice(places), slice(parts), paint);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 offset, const Paint& paint) {
    const float tilePixels = std::min(glm::length(_toScreen.x) * tileSize.x, glm::length(_toScreen.y) * tileSize.y);
    // Written as a negated comparison so that NaN is refused too. Zero and negative tile sizes
    // also end here, before the divisions by tileSize below.
    if (!IsVisible(area) || !(tilePixels >= kSmallestTilePixels)) return;

    const Rect visible = VisibleArea();
    // Whole tiles drop out of the offset, so 1.25 scrolls like 0.25. Rows count upwards from the
    // top left, so most of them are negative: an area two tiles high without offset has rows -2
    // and -1.
    const Vec2 origin = Vec2(area.x, area.Max().y) - glm::fract(offset) * tileSize;
    // Counting just the tiles that meet the visible area keeps the loops short when a huge area is
    // mostly outside the clip.
    const glm::ivec2 first = glm::floor((glm::max(area.Min(), visible.Min()) - origin) / tileSize);
    const glm::ivec2 end = glm::ceil((glm::min(area.Max(), visible.Max()) - origin) / tileSize);

    const TextureRegion region = _atlas.Find(sprite);
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 corner = origin + Vec2(column, row) * tileSize;
            const Vec2 next = origin + Vec2(column + 1, row + 1) * tileSize;
            // Tiles at the rim are cut to the area, and their part of the picture is cut alike so
            // that it is not squeezed. If 0.25 of a tile's height is left at the top, it shows the
            // fractions 0 to 0.25.
            const Rect shown = Rect::FromMinMax(glm::max(corner, area.Min()), glm::min(next, area.Max()));
            AddQuad(region, shown,
                    Rect::FromMinMax((shown.Min() - corner) / tileSize, (shown.Max() - corner) / tileSize), paint);
        }
    }
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const PaintCorner> corners, const Paint& paint) {
    const TextureRegion region = sprite ? _atlas.Find(*sprite) : _atlas.White();
    std::array<Vertex, kMostPolygonCorners> vertices;
    // Corners past the sixteenth are dropped.
    const std::size_t count = std::min(corners.size(), vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        Paint cornerPaint = paint;
        cornerPaint.color = paint.color * corners[i].color;
        vertices[i] = PaintedVertex(Effective(cornerPaint));
        vertices[i].position = _toScreen.Point(corners[i].position);
        vertices[i].uv = region.At(corners[i].fraction);
    }
    _list.AddPolygon(*region.texture, std::span(vertices).first(count));
}

void Painter::DrawTexture(const RenderTexture& texture, const Rect& area, const Paint& paint) {
    AddQuad(texture.Region(), area, kWholePicture, paint);
}

void Painter::DrawText(const TextLayout& text, const Rect& area, const TextStyle& style) {
    if (text.FontSize() <= 0.0f) return;
    // The outline goes first so that the letters lie on top of it. Its width is passed on relative
    // to the font size: 2 at size 40 is 0.05.
    if (style.outlineWidth > 0.0f) {
        AddLetters(text, area, style.alignment, style.outlineWidth / text.FontSize(), style.outlineColor);
    }
    AddLetters(text, area, style.alignment, 0.0f, style.color);
}

Paint Painter::Effective(const Paint& paint) const {
    if (!_silhouette) return paint;
    // A black tint wipes out the picture's own colours, and the silhouette's colour comes back as
    // the added one. The alphas multiply: 0.5 and 0.5 leave a shadow of 0.25. Glow falls back to
    // 0.
    Paint shadow(Color{0.0f, 0.0f, 0.0f, paint.color.a * _silhouette->a});
    shadow.add = {_silhouette->r, _silhouette->g, _silhouette->b, 1.0f};
    return shadow;
}

void Painter::AddQuad(const TextureRegion& region, const Rect& area, const Rect& part, const Paint& paint) {
    // Testing the alpha before Effective is enough, since added colour and silhouette are both
    // scaled by it.
    if (paint.color.a <= 0.0f || area.width == 0.0f || area.height == 0.0f) return;
    std::array<Vertex, 4> corners;
    corners.fill(PaintedVertex(Effective(paint)));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = _toScreen.Point(area.Min() + area.Size() * kQuadCorners[i]);
        corners[i].uv = region.At(part.Min() + part.Size() * kQuadCorners[i]);
    }
    _list.AddPolygon(*region.texture, corners);
}

/// A slanted quad that ended exactly at the sprite's edge would cut off the soft pixels there and look jagged, so it
/// reaches a little way into the margin.
void Painter::AddSpriteQuad(const Sprite& sprite, const TextureRegion& region, Rect area, Rect part,
                            const Paint& paint) {
    const bool slanted = std::abs(_toScreen.x.y) > kEdgeTolerance * std::abs(_toScreen.x.x);
    // Empty or mirrored quads are left as they are; this also keeps the division by the part's
    // size valid.
    if (slanted && std::min({area.width, area.height, part.width, part.height}) > 0.0f) {
        const Vec2 unitsPerPart = area.Size() / part.Size();
        // One screen pixel as a fraction of the sprite. A whole sprite 2 units wide at 50 pixels
        // per unit gives 0.01.
        const Vec2 pixel = 1.0f / (unitsPerPart * Vec2(glm::length(_toScreen.x), glm::length(_toScreen.y)));
        const Vec2 fringe = glm::min(pixel, Cell::kMargin / 2.0f / Vec2(sprite.RasterSize()));
        // Widens only sides on the sprite's own edge. The inner sides of slices stay put, or
        // neighbours would overlap.
        const Vec2 below = fringe * Vec2(glm::lessThan(part.Min(), Vec2(kEdgeTolerance)));
        const Vec2 above = fringe * Vec2(glm::greaterThan(part.Max(), Vec2(1.0f - kEdgeTolerance)));
        part = Rect::FromMinMax(part.Min() - below, part.Max() + above);
        // Grows by the same share as the part, so the picture keeps its scale: 0.01 of a sprite 2
        // units wide is 0.02 units.
        area = Rect::FromMinMax(area.Min() - below * unitsPerPart, area.Max() + above * unitsPerPart);
    }
    AddQuad(region, area, part, paint);
}

void Painter::AddLetters(const TextLayout& text, const Rect& area, Vec2 alignment, float outline, Color color) {
    Typeface& typeface = Typeface::Get();
    const float size = text.FontSize();
    const float screenSize = size * std::max(glm::length(_toScreen.x), glm::length(_toScreen.y));
    // At alignment 0 the text's bottom meets the area's bottom, at 1 its top meets the area's top.
    const float top = glm::mix(area.y + text.Size().y, area.Max().y, alignment.y);
    // Capitals are centred in their line, which is what the eye takes for centred text.
    float baseline = top - (text.LineHeight() + typeface.CapitalHeight() * size) / 2.0f;

    for (const TextLayout::Line& line : text.Lines()) {
        Vec2 pen(glm::mix(area.x, area.Max().x - line.width, alignment.x), baseline);
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            const GlyphCache::Entry& glyph = _atlas.Glyphs().Find(line.letters[i], screenSize, outline);
            const Vec2 corner = pen + glyph.corner * size;
            // A glyph without a texture draws nothing, but the pen still moves on.
            if (glyph.region.texture)
                AddQuad(glyph.region, Rect::FromMinMax(corner, corner + glyph.size * size), kWholePicture, color);
            pen.x += typeface.Advance(line.letters[i], line.letters[i + 1]) * size;
        }
        baseline -= text.LineHeight();
    }
}

Rect Painter::VisibleArea() const {
    const glm::vec4 clip = _clips.back();
    // Under a rotation this box is larger than what is seen, so DrawTiled may add a few hidden
    // tiles but misses none.
    return _toScreen.Inverse().Enclose(Rect::FromMinMax(Vec2(clip.x, clip.y), Vec2(clip.z, clip.w)));
}

bool Painter::IsVisible(const Rect& area) const {
    // A turned area is judged by its upright box, so it can pass without being seen. Merely
    // touching the clip does not count.
    const Rect screen = _toScreen.Enclose(area);
    const glm::vec4 clip = _clips.back();
    return screen.Max().x > clip.x && screen.Max().y > clip.y && screen.x < clip.z && screen.y < clip.w;
}

}  // namespace engine
