#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Playtester.h"

namespace bench {

/// A situation in the real game whose frames are measured.
struct Workload {
    std::string name;
    std::function<void(playtest::Playtester&)> setUp;
    /// What happens before each frame, given its number. It counts toward that frame's time.
    std::function<void(engine::Engine&, int frame)> act;
};

std::vector<Workload> Workloads();

}  // namespace bench
