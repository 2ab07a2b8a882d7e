#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A label. Letters that would not fit its rectangle are made smaller.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void Draw(Painter& painter, const Rect& area, float opacity) const override;

private:
    TextLayout LayOut(const Vec2& room) const;

    std::string _text;
    float _fontSize = 24.0f;
    Vec2 _alignment{0.5f};  // (0, 0) is the bottom left of the rectangle, (1, 1) its top right
    bool _wrap = false;
    float _outlineWidth = 0.0f;
    Color _outlineColor = kBlack;

    mutable TextLayout _layout;
    mutable std::optional<Vec2> _laidOutFor;
};

}  // namespace engine
