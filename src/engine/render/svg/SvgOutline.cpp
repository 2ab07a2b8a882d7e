/*
 * Turns a shape's lines and curves into spans measured in raster pixels, and keeps bounds around
 * the points it maps. AddPathData parses path text and calls the same drawing methods that a
 * caller can use directly. These move a pen in the shape's coordinates, while Place maps points to
 * the raster and AddSpan measures from a second pen there. A subpath left open gets its closing
 * span from End, which MoveTo calls itself but which the caller must call after the last segment.
 */
#include "engine/render/svg/SvgOutline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>

#include "engine/base/Errors.h"

namespace engine {
namespace {

/// The loader halves a curve at most ten times.
constexpr double kMostCurvePieces = 1024.0;

/// The straight pieces that the loader cuts a curve into, whose control points span `size` raster pixels: it halves
/// the curve until each half strays less than half a pixel from its chord, and each halving quarters the stray.
double CurvePieces(double size) {
    // Grows with the square root of the size: 8 pixels give 2 * sqrt(16) + 1 = 9 pieces, 50 pixels
    // give 21.
    return std::min(kMostCurvePieces, 2.0 * std::sqrt(2.0 * size) + 1.0);
}

SvgPoint Reflected(SvgPoint control, SvgPoint about) {
    return 2.0 * about - control;
}

bool IsCubic(char command) {
    return command == 'C' || command == 'S';
}

bool IsQuadratic(char command) {
    return command == 'Q' || command == 'T';
}

int ArgumentsOf(char command) {
    switch (command) {
        case 'M':
        case 'L':
        case 'T':
            return 2;
        case 'H':
        case 'V':
            return 1;
        case 'C':
            return 6;
        case 'S':
        case 'Q':
            return 4;
        case 'A':
            return 7;
        default:
            return 0;
    }
}

}  // namespace

void SvgOutline::AddPathData(std::string_view data) {
    SvgScanner scanner(data);
    scanner.SkipSpace();
    if (scanner.Peek() != 'M' && scanner.Peek() != 'm') scanner.Fail("a path that begins with M or m");
    while (!scanner.AtEnd()) {
        const char written = scanner.Command();
        // In ASCII the lower-case letters come after the upper-case ones. `relative` outlasts the
        // change of M to L below, so "m1 1 2 0" moves to (1, 1) and draws a line to (3, 1).
        const bool relative = written >= 'a';
        char command = static_cast<char>(relative ? written - 'a' + 'A' : written);
        // The loader reflects the control point of either kind of curve, where SVG reflects only its own.
        if ((command == 'S' && IsQuadratic(_lastCommand)) || (command == 'T' && IsCubic(_lastCommand))) {
            scanner.Fail(
                fmt::format("a curve that smooths a curve of its own kind, not {} after {}", written, _lastCommand));
        }
        scanner.SkipSpace();
        bool first = true;
        // A letter may be followed by several sets of arguments. Z takes none and runs once; a
        // number after it is left for Command to refuse.
        while (first || (ArgumentsOf(command) > 0 && scanner.AtNumber())) {
            const int count = ArgumentsOf(command);
            double n[7] = {};
            for (int i = 0; i < count; ++i) {
                n[i] = (command == 'A' && (i == 3 || i == 4)) ? scanner.Flag() : scanner.Number();
                scanner.SkipSeparator();
            }
            const SvgPoint origin = relative ? _pen : SvgPoint(0.0);
            const SvgPoint end = count >= 2 ? origin + SvgPoint(n[count - 2], n[count - 1]) : _pen;
            switch (command) {
                case 'M':
                    MoveTo(origin + SvgPoint(n[0], n[1]));
                    break;
                case 'L':
                    LineTo(end);
                    break;
                case 'H':
                    LineTo({origin.x + n[0], _pen.y});
                    break;
                case 'V':
                    LineTo({_pen.x, origin.y + n[0]});
                    break;
                case 'C':
                    CubicTo(origin + SvgPoint(n[0], n[1]), origin + SvgPoint(n[2], n[3]), end);
                    break;
                case 'S':
                    // Unless a curve came just before, the last control point is the pen itself,
                    // and so is its reflection.
                    CubicTo(Reflected(_lastControl, _pen), origin + SvgPoint(n[2], n[3]), end);
                    break;
                case 'Q':
                    QuadTo(origin + SvgPoint(n[0], n[1]), end);
                    break;
                case 'T':
                    QuadTo(Reflected(_lastControl, _pen), end);
                    break;
                case 'A':
                    ArcTo({n[0], n[1]}, n[2], n[3] != 0.0, n[4] != 0.0, end);
                    break;
                default:
                    Close();
                    break;
            }
            _lastCommand = command;
            // Coordinates after a move are lines.
            if (command == 'M') command = 'L';
            first = false;
        }
    }
}

void SvgOutline::MoveTo(SvgPoint to) {
    // Must come before `_rasterStart` changes, since the closing span returns to the old start.
    End();
    _pen = _start = _lastControl = to;
    _rasterPen = _rasterStart = Place(to);
    _subpathOpen = true;
    _subpathFirstSpan = _spans.size();
}

void SvgOutline::LineTo(SvgPoint to) {
    // A straight line crosses a row at most once; the curves below pass 2 and 3, their degree.
    AddSpan({Place(to)}, 1.0);
    ++_segments;
    _lastControl = _pen = to;
}

void SvgOutline::QuadTo(SvgPoint control, SvgPoint to) {
    AddSpan({Place(control), Place(to)}, 2.0);
    ++_segments;
    _lastControl = control;
    _pen = to;
}

void SvgOutline::CubicTo(SvgPoint first, SvgPoint second, SvgPoint to) {
    AddSpan({Place(first), Place(second), Place(to)}, 3.0);
    ++_segments;
    _lastControl = second;
    _pen = to;
}

// The loader draws an arc as at most one cubic curve for each quarter turn, found as the notes on arcs in the SVG
// recommendation find its centre.
void SvgOutline::ArcTo(SvgPoint radii, double degrees, bool large, bool sweep, SvgPoint to) {
    radii = glm::abs(radii);
    const SvgPoint from = _pen;
    // The divisions below need radii above zero and two distinct ends.
    if (radii.x < 1e-6 || radii.y < 1e-6 || glm::length(to - from) < 1e-6) {
        LineTo(to);
        return;
    }
    const double angle = degrees * std::numbers::pi / 180.0;
    const SvgPoint axis(std::cos(angle), std::sin(angle));
    const auto turn = [&](SvgPoint p) { return SvgPoint(axis.x * p.x - axis.y * p.y, axis.y * p.x + axis.x * p.y); };
    const auto unturn = [&](SvgPoint p) { return SvgPoint(axis.x * p.x + axis.y * p.y, -axis.y * p.x + axis.x * p.y); };

    // Half the chord in the ellipse's own axes, so that the arc's ends lie at `half` and `-half`
    // around the chord's middle.
    const SvgPoint half = unturn((from - to) / 2.0);
    const double reach = (half.x * half.x) / (radii.x * radii.x) + (half.y * half.y) / (radii.y * radii.y);
    // Radii too short for the chord grow until they just reach. From (0, 0) to (10, 0) with radii
    // of 2, `reach` is 25 / 4 = 6.25 and both radii become 2 * 2.5 = 5.
    if (reach > 1.0) radii *= std::sqrt(reach);
    const double rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
    const double denominator = rx2 * half.y * half.y + ry2 * half.x * half.x;
    // When the radii only just reach, rounding can take the numerator below zero, where sqrt would
    // give NaN.
    const double root = std::sqrt(std::max(0.0, (rx2 * ry2 - denominator) / denominator));
    // Two such ellipses pass through both ends, with centres on opposite sides of the chord; the
    // flags choose between them.
    const double sign = large == sweep ? -1.0 : 1.0;
    const SvgPoint centreTurned(sign * root * radii.x * half.y / radii.y, -sign * root * radii.y * half.x / radii.x);
    const SvgPoint centre = turn(centreTurned) + (from + to) / 2.0;

    const auto angleOf = [&](SvgPoint p) {
        return std::atan2((p.y - centreTurned.y) / radii.y, (p.x - centreTurned.x) / radii.x);
    };
    const double start = angleOf(half);
    double span = angleOf(-half) - start;
    if (sweep && span < 0.0) span += 2.0 * std::numbers::pi;
    if (!sweep && span > 0.0) span -= 2.0 * std::numbers::pi;

    // The small subtraction keeps a half turn that rounding puts just above 2 quarters at 2 pieces
    // instead of 3.
    const int quarters = std::max(1, static_cast<int>(std::ceil(std::abs(span) / (std::numbers::pi / 2.0) - 1e-9)));
    const double step = span / quarters;
    // How far along the tangents the control points lie for a cubic to follow this arc: about
    // 0.5523 for a quarter turn. It is negative when the step is, so the control points stay on
    // the arc's side.
    const double kappa = 4.0 / 3.0 * std::tan(step / 4.0);
    const auto at = [&](double a) { return centre + turn({radii.x * std::cos(a), radii.y * std::sin(a)}); };
    const auto tangent = [&](double a) { return turn({-radii.x * std::sin(a), radii.y * std::cos(a)}); };
    for (int i = 0; i < quarters; ++i) {
        const double a0 = start + step * i, a1 = a0 + step;
        // The last piece ends on `to` itself, so no rounding error reaches the next segment.
        CubicTo(at(a0) + kappa * tangent(a0), at(a1) - kappa * tangent(a1), i + 1 == quarters ? to : at(a1));
    }
    // Replaces the control point that CubicTo left, which a following S or T must not reflect.
    _lastControl = to;
}

void SvgOutline::Close() {
    if (!_subpathOpen) return;
    // Not marked as closing, so strokes draw it too. The subpath is still open here, which keeps
    // AddSpan from starting another.
    AddSpan({_rasterStart}, 1.0);
    _pen = _lastControl = _start;
    _subpathOpen = false;
}

void SvgOutline::End() {
    if (_subpathOpen && _subpathFirstSpan < _spans.size()) {
        // A stroke puts caps on the ends; a fill closes the subpath.
        _spans[_subpathFirstSpan].ends += 1.0;
        // Counted before the closing span is added, while the last span is still the last one
        // drawn. A subpath of a single span gets both ends.
        _spans.back().ends += 1.0;
        AddSpan({_rasterStart}, 1.0);
        _spans.back().closing = true;
    }
    _subpathOpen = false;
}

SvgPoint SvgOutline::Place(SvgPoint point) {
    const SvgPoint placed = _toRaster.Point(point);
    // Negated so that NaN, which fails every such comparison, throws too.
    if (!(std::abs(placed.x) <= kFarthestPoint && std::abs(placed.y) <= kFarthestPoint)) {
        throw ContentError("a point lies too far outside the picture");
    }
    _low = _placed ? glm::min(_low, placed) : placed;
    _high = _placed ? glm::max(_high, placed) : placed;
    _placed = true;
    return placed;
}

void SvgOutline::AddSpan(std::initializer_list<SvgPoint> points, double crossings) {
    // A drawing command right after a close starts a new subpath where the last one began.
    if (!_subpathOpen) {
        _subpathOpen = true;
        _subpathFirstSpan = _spans.size();
    }
    Span span{.crossings = crossings};
    // A curve stays within the hull of its control points, so their box contains it and the path
    // along them is no shorter.
    SvgPoint from = _rasterPen, low = _rasterPen, high = _rasterPen;
    for (const SvgPoint& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
        span.length += glm::length(point - from);
        from = point;
    }
    span.top = low.y;
    span.bottom = high.y;
    span.width = high.x - low.x;
    if (points.size() > 1) span.pieces = CurvePieces(glm::length(high - low));
    _spans.push_back(span);
    _rasterPen = from;
}

}  // namespace engine
