#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/render/svg/SvgScanner.h"

namespace engine {

/// The measures of one shape's outline that bound the work of drawing it, in raster pixels. It is fed in the shape's
/// own coordinates, which `toRaster` maps to the raster.
class SvgOutline {
public:
    /// Farther than this, in raster pixels, no point of a picture needs to lie.
    static constexpr double kFarthestPoint = 1e7;

    /// One line or curve, or the line that closes a subpath, by the part of the raster that its control points span.
    struct Span {
        double top = 0.0;
        double bottom = 0.0;
        double width = 0.0;
        double crossings = 1.0;  // of any one row, at most: a cubic curve turns up or down twice
        double pieces = 1.0;     // the straight pieces that the loader cuts it into, at most
        double length = 0.0;     // along its control points
        double ends = 0.0;       // of subpaths
        bool closing = false;    // drawn by a fill only
    };

    explicit SvgOutline(const SvgMatrix& toRaster) : _toRaster(toRaster) {}

    /// Reads path data, such as "M0 0 L10 0 Z". Throws ContentError at the first thing that the loader would not draw
    /// as SVG means it.
    void AddPathData(std::string_view data);

    void MoveTo(SvgPoint to);
    void LineTo(SvgPoint to);
    void QuadTo(SvgPoint control, SvgPoint to);
    void CubicTo(SvgPoint first, SvgPoint second, SvgPoint to);
    void ArcTo(SvgPoint radii, double degrees, bool large, bool sweep, SvgPoint to);
    void Close();
    /// Ends the subpath; it must come after the last segment.
    void End();

    /// Lines, curves and arcs.
    int Segments() const { return _segments; }
    const std::vector<Span>& Spans() const { return _spans; }
    /// Around every point and control point.
    SvgPoint Low() const { return _low; }
    SvgPoint High() const { return _high; }

private:
    /// Maps a point to the raster, and throws if it lies too far away.
    SvgPoint Place(SvgPoint point);
    /// Adds a line or curve from the pen through these raster points.
    void AddSpan(std::initializer_list<SvgPoint> points, double crossings);

    SvgMatrix _toRaster;

    // In the shape's coordinates: the path data's pen.
    SvgPoint _pen{0.0};
    SvgPoint _start{0.0};
    SvgPoint _lastControl{0.0};
    char _lastCommand = '\0';

    // In raster pixels.
    SvgPoint _rasterPen{0.0};
    SvgPoint _rasterStart{0.0};
    bool _subpathOpen = false;
    size_t _subpathFirstSpan = 0;

    int _segments = 0;
    bool _placed = false;
    SvgPoint _low{0.0};
    SvgPoint _high{0.0};
    std::vector<Span> _spans;
};

}  // namespace engine
