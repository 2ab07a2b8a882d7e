#pragma once

#include "bench/Workloads.h"
#include "engine/base/Json.h"
#include "game/app/GameOptions.h"

namespace bench {

/// Boots the game, sets the workload up and measures `seconds` of it. Gives "frame_ms", "p99_ms", "physics_ms",
/// "draw_calls" and "peak_mb". If `shots` is not empty, the last frame is saved in that folder.
engine::Json Measure(const Workload& workload, const game::GameOptions& options, double seconds,
                     const std::filesystem::path& shots);

}  // namespace bench
