#include "engine/render/svg/SvgCost.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace engine {
namespace {

/// The loader scans each row of pixels this many times.
constexpr double kScansPerRow = 5.0;
/// How closely the loader follows curves, in raster pixels.
constexpr double kTolerance = 0.25;

// Measured on the loader with pictures that stress each in turn: many small shapes, many large ones, long crossing
// edges, finely cut curves, wide and dashed strokes.
constexpr double kNanosecondsPerScan = 7.0;       // each scan of the raster, for each fill and stroke
constexpr double kNanosecondsPerPixel = 7.0;      // each pixel within the bounds of a fill or stroke, gradients dearest
constexpr double kNanosecondsPerEdgeScan = 15.0;  // each scan that an edge crosses
constexpr double kNanosecondsPerReorder = 1.0;    // each edge visited while putting those of a scan back in order
constexpr double kNanosecondsPerEdge = 60.0;      // making and sorting an edge

/// The corners of a round join or cap of radius `radius`: the loader divides half a turn into steps that stray less
/// than its tolerance.
double RoundCorners(double radius) {
    const double step = 2.0 * std::acos(radius / (radius + kTolerance));
    return std::max(2.0, std::ceil(std::numbers::pi / step));
}

}  // namespace

void SvgCost::AddFill(const SvgOutline& outline) {
    double edges = 0.0;
    for (const SvgOutline::Span& span : outline.Spans()) {
        Cross(span.top, span.bottom, span.width, span.crossings);
        edges += span.pieces;
    }
    Add(outline, 0.0, edges);
}

// A stroke is filled as a shape of its own: two sides along each piece of the outline, a join where two pieces meet
// and a cap at each end of each subpath or dash, the last two being small polygons around their points.
void SvgCost::AddStroke(const SvgOutline& outline, const SvgStroke& stroke) {
    const double half = stroke.width / 2.0;
    const double roundCorners = RoundCorners(half);
    const double joinCorners = stroke.join == SvgStroke::Join::Round ? roundCorners : 2.0;
    const double capCorners = stroke.cap == SvgStroke::Cap::Round ? roundCorners : 4.0;
    const double reach =
        half * (stroke.join == SvgStroke::Join::Miter ? std::max(stroke.miterLimit, std::numbers::sqrt2)
                                                      : std::numbers::sqrt2);
    double edges = 0.0;
    for (const SvgOutline::Span& span : outline.Spans()) {
        if (span.closing) continue;
        const double dashEnds =
            stroke.dashPeriod > 0.0 ? 2.0 * std::ceil(span.length / stroke.dashPeriod) * stroke.dashesInPeriod : 0.0;
        const double ends = span.ends + dashEnds;
        // Of the polygons around points spread along the span, those within reach of a row cross it twice.
        const auto crossingsOf = [&](double polygons) {
            const double height = span.bottom - span.top;
            return 2.0 * std::min(polygons, 1.0 + polygons * 2.0 * reach / (height + 2.0 * reach));
        };
        Cross(span.top - reach, span.bottom + reach, span.width + 2.0 * reach,
              2.0 * span.crossings + crossingsOf(span.pieces + ends));
        edges += (2.0 + joinCorners) * (span.pieces + dashEnds) + capCorners * ends;
    }
    Add(outline, reach, edges);
}

void SvgCost::Cross(double top, double bottom, double width, double edges) {
    _changes.resize(static_cast<size_t>(_rasterSize.y) + 1);
    const auto row = [&](double y) { return static_cast<size_t>(std::clamp(y, 0.0, _rasterSize.y)); };
    const size_t from = row(std::floor(top)), to = row(std::ceil(bottom));
    if (from == to) return;
    _changes[from] += edges;
    _changes[to] -= edges;
    _firstRow = std::min(_firstRow, from);
    _lastRow = std::max(_lastRow, to);
    _movers.emplace_back(std::min(width, _rasterSize.x) / _rasterSize.x, edges);
}

void SvgCost::Add(const SvgOutline& outline, double grow, double edges) {
    double edgeRows = 0.0, crossing = 0.0, most = 0.0;
    for (size_t row = _firstRow; row <= _lastRow && row < _changes.size(); ++row) {
        crossing += _changes[row];
        edgeRows += crossing;
        most = std::max(most, crossing);
        _changes[row] = 0.0;
    }
    _firstRow = SIZE_MAX;
    _lastRow = 0;
    _mostCrossings = std::max(_mostCrossings, most);
    // The loader keeps the edges of a scan in order by passing over them again for each place that one of them has
    // moved to the left. Taking the crossing edges to be spread evenly over the raster's width, an edge passes as many
    // of them as lie within its own width.
    double reorder = 0.0;
    for (const auto& [fraction, edges] : std::exchange(_movers, {})) {
        reorder += edges * most * std::min(most, 1.0 + fraction * most);
    }
    const SvgPoint low = glm::clamp(outline.Low() - grow, SvgPoint(0.0), _rasterSize);
    const SvgPoint high = glm::clamp(outline.High() + grow, SvgPoint(0.0), _rasterSize);
    const double pixels = (high.x - low.x) * (high.y - low.y);
    _nanoseconds += kNanosecondsPerScan * kScansPerRow * _rasterSize.y + kNanosecondsPerPixel * pixels +
                    kScansPerRow * kNanosecondsPerEdgeScan * edgeRows + kNanosecondsPerReorder * reorder +
                    kNanosecondsPerEdge * edges;
    _mostEdges = std::max(_mostEdges, edges);
}

}  // namespace engine
