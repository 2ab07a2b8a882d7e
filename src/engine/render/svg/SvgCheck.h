#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Makes sure, at start, that the SVG loader will draw a picture whole and soon: that the file is well-formed XML to
/// its end, that it uses only the elements, attributes and forms of value that the loader draws as SVG means
/// them, and that rasterising it takes neither long nor much memory. The loader itself skips or guesses at whatever it
/// does not read, and has no bound on its work.
class SvgCheck {
public:
    /// Larger files are not read.
    static constexpr size_t kMostBytes = size_t{256} * 1024;
    /// Of a raster, in texels.
    static constexpr float kLongestSide = 4000.0f;

    /// `text` is the whole file, named `source` in errors; `resolution` is the texels for each SVG pixel. Returns the
    /// picture's size in SVG pixels. Throws ContentError naming the source, the line and what is wrong.
    static Vec2 Run(std::string_view text, float resolution, const std::string& source);
};

}  // namespace engine
