#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

using SvgPoint = glm::dvec2;

/// A map of the plane as SVG writes it: x' = a x + c y + e, y' = b x + d y + f. In double precision, so that checking
/// how far a picture reaches cannot itself overflow.
struct SvgMatrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

    static SvgMatrix Translation(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
    static SvgMatrix Scaling(double x, double y) { return {x, 0.0, 0.0, y, 0.0, 0.0}; }
    static SvgMatrix Rotation(double degrees);

    SvgPoint Point(SvgPoint p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// `inner` first, then this.
    SvgMatrix operator*(const SvgMatrix& inner) const;
    /// What a length grows by, as the loader reckons it for stroke widths and dashes.
    double AverageScale() const;
    /// The largest stretch in any direction, at most.
    double MostScale() const;
};

/// Reads an attribute's value, in the forms that the loader reads as SVG means them and no others. What does
/// not fit throws ContentError saying what was expected, and where.
class SvgScanner {
public:
    /// Longer numbers are cut short by the loader.
    static constexpr size_t kLongestNumber = 32;
    /// Larger numbers are never needed in a picture, and products of them could overflow the loader's floats.
    static constexpr double kLargestNumber = 1e6;

    explicit SvgScanner(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    void SkipSpace();
    /// White space with at most one comma in it.
    void SkipSeparator();
    /// Takes `word` if the text goes on with it.
    bool Take(std::string_view word);
    bool AtNumber() const;
    /// Such as 12, -1.5 or .5e3.
    double Number();
    /// A number, then "px" or nothing.
    double Length();
    /// A path's command letter; throws if there is none here.
    char Command();
    /// 0 or 1, apart from what follows: the loader does not split "11" into two flags.
    bool Flag();
    /// Reads a transform list, such as "translate(10 20) rotate(45)".
    SvgMatrix Transform();
    void ExpectEnd();

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    /// The length of the number that starts here, or 0.
    size_t NumberLength() const;

    std::string_view _text;
    size_t _at = 0;
};

}  // namespace engine
