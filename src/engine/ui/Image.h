#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageMode : uint8_t {
    Stretch,  // sliced, if the sprite has a border
    Fit,      // keeps its shape, inside the rectangle
    Cover,    // keeps its shape, cropped to the rectangle
    Filled,   // only the fill amount of it, from the left
};

constexpr auto NamesOf(ImageMode /*type*/) {
    return std::array{"Stretch", "Fit", "Cover", "Filled"};
}

/// The largest size of the picture's shape that fits into `room`.
Vec2 FitInside(const Vec2& picture, const Vec2& room);

/// A tinted sprite, or a plain colour when it has none.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Image() : Graphic(true) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Shown in place of the sprite while it is not null.
    void SetOverrideSprite(const Sprite* sprite) { _overrideSprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(Painter& painter, const Rect& area, float opacity) const override;

private:
    void DrawFilled(Painter& painter, const Sprite* sprite, const Rect& area, float amount, Color tint) const;

    const Sprite* _sprite = nullptr;
    const Sprite* _overrideSprite = nullptr;
    ImageMode _mode = ImageMode::Stretch;
    float _fillAmount = 1.0f;
    float _borderScale = 1.0f;
};

}  // namespace engine
