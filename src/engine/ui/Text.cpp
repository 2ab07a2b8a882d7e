/*
 * Draws a label at the largest tried font size that fits its rectangle. The layout is made lazily:
 * SetText only marks the old one stale, and Draw builds a new one if the text or the rounded room
 * has changed.
 */
#include "engine/ui/Text.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShare = 0.5f;  // of the font size

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Setting("text", &Text::_text);
    fields.Setting("fontSize", &Text::_fontSize, Range::Above(0));
    fields.Setting("alignment", &Text::_alignment);
    fields.Setting("wrap", &Text::_wrap);
    fields.Setting("outlineWidth", &Text::_outlineWidth, Range::AtLeast(0));
    fields.Setting("outlineColor", &Text::_outlineColor);
    fields.Operation("SetText", &Text::SetText);
}

void Text::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _laidOutFor.reset();
}

void Text::Draw(Painter& painter, const Rect& area, float opacity) const {
    const Vec2 room = glm::round(area.Size());
    if (_laidOutFor != room) {
        _layout = LayOut(room);
        _laidOutFor = room;
    }
    const Color tint = Tint(opacity);
    // The outline lies behind the letters too, so it must fade faster than they do.
    const Color outline = _outlineColor.WithAlpha(_outlineColor.a * tint.a * tint.a);
    // The outline shrinks with the letters: at half the font size it is half as wide.
    painter.DrawText(_layout, area, {tint, _alignment, _outlineWidth * _layout.FontSize() / _fontSize, outline});
}

TextLayout Text::LayOut(const Vec2& room) const {
    // A font size of 24 is tried at 24, 22.08, 20.3 and so on. The tenth try, about 11.3, is the
    // first at or below 12 and is taken even if it does not fit.
    for (float size = _fontSize;; size *= kShrinkStep) {
        TextLayout layout(_text, size, _wrap ? room.x : 0.0f);
        // A single line is judged by its width alone, so a low rectangle does not shrink it.
        const bool fits = layout.Size().x <= room.x && (layout.Lines().size() <= 1 || layout.Size().y <= room.y);
        if (fits || size <= _fontSize * kSmallestShare) return layout;
    }
}

}  // namespace engine
