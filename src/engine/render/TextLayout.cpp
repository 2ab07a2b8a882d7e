/*
 * Turns UTF-8 text into measured lines. The constructor decodes the bytes, cuts them at newlines
 * and hands each piece to AddParagraph, which wraps it greedily and appends to the list that Size
 * reads. Measure sums the typeface's advances and scales them by the font size.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/render/backend/Typeface.h"

namespace engine {
namespace {

/// Malformed bytes become question marks.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        // The leading ones of the first byte give the sequence length. 0xC3 has two, so the mask
        // 0x1F keeps 3, and 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9.
        char32_t letter = lead & (0xFF >> (length + 1));
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            letter = letter << 6 | (text[at++] & 0x3F);
        }
        // A stray continuation byte has length 1 and bytes from 0xF8 up exceed 4; both give a
        // question mark, as does a sequence cut short.
        letters.push_back(missing == 0 && length != 1 && length <= 4 ? letter : U'?');
    }
    return letters;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, float size, float wrapWidth, float lineSpacing)
    : _size(size), _lineHeight(size * lineSpacing) {
    const std::u32string letters = DecodeUtf8(text);
    // The <= keeps a last empty line: "a\n" gives two lines and an empty text gives one.
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        AddParagraph(std::u32string_view(letters).substr(start, end - start), wrapWidth);
        start = end + 1;
    }
}

Vec2 TextLayout::Size() const {
    float width = 0.0f;
    for (const Line& line : _lines) width = std::max(width, line.width);
    return {width, _lineHeight * static_cast<float>(_lines.size())};
}

void TextLayout::AddParagraph(std::u32string_view paragraph, float wrapWidth) {
    // A box sized to the measured text must not wrap it over a rounding error.
    const float limit = wrapWidth + _size * 1e-3f;
    while (wrapWidth > 0.0f && paragraph.size() > 1 && Measure(paragraph) > limit) {
        // One letter is taken even if it is too wide, so each pass shortens the paragraph. The
        // inner loop ends because the whole paragraph exceeds the limit.
        std::size_t fitting = 1;
        while (Measure(paragraph.substr(0, fitting + 1)) <= limit) ++fitting;
        // The search includes the letter just after the fitting ones: in "ab cd" with two fitting,
        // the space at 2 is the break. With no space, npos exceeds fitting and the word is cut.
        const std::size_t space = paragraph.rfind(U' ', fitting);
        const std::u32string_view line = paragraph.substr(0, space == 0 || space > fitting ? fitting : space);
        _lines.push_back({std::u32string(line), Measure(line)});
        // Drops the spaces at the break. If only spaces remain, the paragraph ends here without a
        // blank line.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
        if (paragraph.empty()) return;
    }
    _lines.push_back({std::u32string(paragraph), Measure(paragraph)});
}

float TextLayout::Measure(std::u32string_view letters) const {
    float ems = 0.0f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        ems += Typeface::Get().Advance(letters[i], i + 1 < letters.size() ? letters[i + 1] : 0);
    }
    return ems * _size;
}

}  // namespace engine
