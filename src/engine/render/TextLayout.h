#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// UTF-8 text broken into lines and measured. Lengths are in the unit of `size`. Needs no graphics context.
class TextLayout {
public:
    struct Line {
        std::u32string letters;
        float width = 0.0f;
    };

    TextLayout() = default;
    /// Breaks at "\n" and, when `wrapWidth` is above 0, between words; a word wider than that is split.
    TextLayout(std::string_view text, float size, float wrapWidth = 0.0f, float lineSpacing = 1.2f);

    const std::vector<Line>& Lines() const { return _lines; }
    float FontSize() const { return _size; }
    float LineHeight() const { return _lineHeight; }
    /// The widest line by the height of all lines.
    Vec2 Size() const;

private:
    void AddParagraph(std::u32string_view paragraph, float wrapWidth);
    float Measure(std::u32string_view letters) const;

    float _size = 0.0f;
    float _lineHeight = 0.0f;
    std::vector<Line> _lines;
};

}  // namespace engine
