#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/svg/SvgOutline.h"

namespace engine {

/// How a stroke is drawn, in raster pixels.
struct SvgStroke {
    enum class Join { Miter, Round, Bevel };
    enum class Cap { Butt, Round, Square };

    double width = 1.0;
    Join join = Join::Miter;
    Cap cap = Cap::Butt;
    double miterLimit = 4.0;
    double dashPeriod = 0.0;  // 0 for a solid line
    int dashesInPeriod = 0;
};

/// Adds up, from above, the work of rasterising a picture. The loader fills each fill and stroke on its own: it cuts
/// the outline into straight edges, sorts them, and scans every row of the raster five times over, keeping a list of
/// the edges that cross the row in order from left to right and covering the pixels between them. The estimate is in
/// nanoseconds of a desktop core of our time.
class SvgCost {
public:
    explicit SvgCost(SvgPoint rasterSize) : _rasterSize(rasterSize) {}

    void AddFill(const SvgOutline& outline);
    void AddStroke(const SvgOutline& outline, const SvgStroke& stroke);

    double Nanoseconds() const { return _nanoseconds; }
    /// Of one fill or stroke: the loader holds all of them in memory at once.
    double MostEdges() const { return _mostEdges; }
    /// Of one row, by one fill or stroke.
    double MostCrossings() const { return _mostCrossings; }

private:
    /// Counts `edges` crossing each row from `top` to `bottom`, which move `width` across the raster between them.
    void Cross(double top, double bottom, double width, double edges);
    /// Adds the work of one fill or stroke whose edges have been counted by row. `grow` widens the outline's bounds.
    void Add(const SvgOutline& outline, double grow, double edges);

    SvgPoint _rasterSize;
    /// By row, how many more edges cross it than the row before.
    std::vector<double> _changes;
    size_t _firstRow = SIZE_MAX;  // of those changed
    size_t _lastRow = 0;
    /// Edges by how far across the raster each moves, as a fraction of its width.
    std::vector<std::pair<double, double>> _movers;
    double _nanoseconds = 0.0;
    double _mostEdges = 0.0;
    double _mostCrossings = 0.0;
};

}  // namespace engine
