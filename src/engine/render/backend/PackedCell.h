#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/backend/Cell.h"

namespace engine {

/// A cell kept as runs of equal pixels. Flat art shrinks to a small fraction, and unpacks far faster than it
/// rasterises.
class PackedCell {
public:
    explicit PackedCell(const Cell& cell);

    Cell Unpack() const;

private:
    struct Run {
        Pixel pixel;
        std::uint32_t length = 0;
    };

    glm::ivec2 _size;
    std::array<std::vector<Run>, Cell::kLevels> _levels;
};

}  // namespace engine
