/*
 * Reads numbers, flags, path commands and transform lists from one piece of text, and holds the
 * matrix arithmetic that the transforms need. The readers share the position `_at`, which moves
 * forward only past what has been accepted, so that Fail can report where reading stopped. Number
 * and AtNumber both rely on NumberLength, which measures a number without consuming it. Separators
 * are left to whoever calls the single readers.
 */
#include "engine/render/svg/SvgScanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/Errors.h"

namespace engine {
namespace {

/// Bounds each entry of a transform, so that the loader's floats stay far from overflowing while it composes them.
constexpr double kLargestTransformEntry = 1e7;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A NaN entry fails the comparison and so is refused as well.
bool IsModest(const SvgMatrix& m) {
    const std::array entries{m.a, m.b, m.c, m.d, m.e, m.f};
    return std::ranges::all_of(entries, [](double entry) { return std::abs(entry) <= kLargestTransformEntry; });
}

struct TransformKind {
    std::string_view name;
    int fewestArguments;
    int mostArguments;
};

constexpr std::array kTransformKinds{
    TransformKind{"matrix", 6, 6}, TransformKind{"translate", 1, 2}, TransformKind{"scale", 1, 2},
    TransformKind{"rotate", 1, 3}, TransformKind{"skewX", 1, 1},     TransformKind{"skewY", 1, 1},
};

// `count` decides the defaults: scale(2) scales both axes, translate(5) leaves y alone. Entries of
// `n` that were not given must be zero, since rotate reads its centre from them even when only the
// angle was written.
SvgMatrix TransformOf(std::string_view name, const std::array<double, 6>& n, int count) {
    if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate") return SvgMatrix::Translation(n[0], count == 2 ? n[1] : 0.0);
    if (name == "scale") return SvgMatrix::Scaling(n[0], count == 2 ? n[1] : n[0]);
    if (name == "rotate") {
        // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) takes (20, 0) to
        // (10, 0), then (0, 10), then (10, 10).
        return SvgMatrix::Translation(n[1], n[2]) * SvgMatrix::Rotation(n[0]) * SvgMatrix::Translation(-n[1], -n[2]);
    }
    const double slant = std::tan(n[0] * std::numbers::pi / 180.0);
    return name == "skewX" ? SvgMatrix{1.0, 0.0, slant, 1.0, 0.0, 0.0} : SvgMatrix{1.0, slant, 0.0, 1.0, 0.0, 0.0};
}

}  // namespace

SvgMatrix SvgMatrix::Rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180.0;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0.0, 0.0};
}

SvgMatrix SvgMatrix::operator*(const SvgMatrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

double SvgMatrix::AverageScale() const {
    // Averages the lengths of the two rows: scaling by 2 and 4 gives 3.
    return (std::hypot(a, c) + std::hypot(b, d)) / 2.0;
}

double SvgMatrix::MostScale() const {
    // Adds the lengths that the two unit vectors are mapped to, which no stretch of a unit vector
    // can exceed. The identity gives 2, though it stretches nothing.
    return std::hypot(a, b) + std::hypot(c, d);
}

void SvgScanner::SkipSpace() {
    while (!AtEnd() && IsSpace(_text[_at])) ++_at;
}

void SvgScanner::SkipSeparator() {
    SkipSpace();
    if (Take(",")) SkipSpace();
}

bool SvgScanner::Take(std::string_view word) {
    if (!_text.substr(_at).starts_with(word)) return false;
    _at += word.size();
    return true;
}

// Stops where the number can go no further, so "1.5.5" reads as 1.5 and .5, and "10-5" as 10 and
// -5. A sign or point without digits gives 0.
size_t SvgScanner::NumberLength() const {
    const std::string_view rest = _text.substr(_at);
    size_t length = 0;
    const auto digits = [&] {
        const size_t start = length;
        while (length < rest.size() && IsDigit(rest[length])) ++length;
        return length - start;
    };
    if (length < rest.size() && (rest[length] == '-' || rest[length] == '+')) ++length;
    size_t mantissa = digits();
    if (length < rest.size() && rest[length] == '.') {
        ++length;
        mantissa += digits();
    }
    if (mantissa == 0) return 0;
    if (length < rest.size() && (rest[length] == 'e' || rest[length] == 'E')) {
        size_t exponent = length + 1;
        if (exponent < rest.size() && (rest[exponent] == '-' || rest[exponent] == '+')) ++exponent;
        // An e without digits after it is not part of the number: in "2em" the length is 1.
        if (exponent < rest.size() && IsDigit(rest[exponent])) {
            length = exponent;
            digits();
        }
    }
    return length;
}

bool SvgScanner::AtNumber() const {
    return NumberLength() > 0;
}

double SvgScanner::Number() {
    const size_t length = NumberLength();
    if (length == 0) Fail("a number");
    if (length > kLongestNumber) Fail(fmt::format("a number of at most {} characters", kLongestNumber));
    // from_chars takes no leading plus.
    const size_t start = _at + (_text[_at] == '+' ? 1 : 0);
    double value = 0.0;
    std::from_chars(_text.data() + start, _text.data() + _at + length, value);
    // Checked before `_at` moves, so the error points at the number's first character. 1e6 passes,
    // 1e7 does not.
    if (!(std::abs(value) <= kLargestNumber)) Fail(fmt::format("a number from -{0} to {0}", kLargestNumber));
    _at += length;
    return value;
}

double SvgScanner::Length() {
    const double value = Number();
    Take("px");
    return value;
}

char SvgScanner::Command() {
    constexpr std::string_view kCommands = "MmZzLlHhVvCcSsQqTtAa";
    if (AtEnd() || kCommands.find(_text[_at]) == std::string_view::npos) Fail("a path command");
    return _text[_at++];
}

bool SvgScanner::Flag() {
    const size_t length = NumberLength();
    if (length != 1 || (_text[_at] != '0' && _text[_at] != '1')) Fail("an arc flag, 0 or 1, standing apart");
    return _text[_at++] == '1';
}

SvgMatrix SvgScanner::Transform() {
    SvgMatrix result;
    SkipSpace();
    while (!AtEnd()) {
        // Take consumes the name as soon as it matches, which works because no name in the table
        // begins with another.
        const auto kind = std::ranges::find_if(kTransformKinds, [&](const TransformKind& k) { return Take(k.name); });
        if (kind == kTransformKinds.end()) Fail("matrix, translate, scale, rotate, skewX or skewY");
        SkipSpace();
        if (!Take("(")) Fail("(");
        SkipSpace();
        std::array<double, 6> numbers{};
        int count = 0;
        while (count < kind->mostArguments && AtNumber()) {
            numbers[count++] = Number();
            SkipSeparator();
        }
        const bool rotateAboutNothing = kind->name == "rotate" && count == 2;
        if (count < kind->fewestArguments || rotateAboutNothing || !Take(")")) {
            const char* const counts = kind->name == "rotate" ? "1 or 3" : kind->fewestArguments == 1 ? "1 or 2" : "6";
            Fail(fmt::format("{} numbers for {}", counts, kind->name));
        }
        // The leftmost transform ends up outermost: "translate(10 20) scale(2)" takes (1, 1) to
        // (2, 2), then to (12, 22). Blank text leaves the identity.
        result = result * TransformOf(kind->name, numbers, count);
        if (!IsModest(result)) Fail("a transform that scales and moves less far");
        SkipSeparator();
    }
    return result;
}

void SvgScanner::ExpectEnd() {
    // Skips nothing itself, so trailing white space fails unless it was skipped before.
    if (!AtEnd()) Fail("the end");
}

void SvgScanner::Fail(std::string_view expected) const {
    if (_at == 0) throw ContentError(fmt::format("expected {}", expected));
    // Counts characters from 1.
    throw ContentError(fmt::format("expected {} at character {}", expected, _at + 1));
}

}  // namespace engine
