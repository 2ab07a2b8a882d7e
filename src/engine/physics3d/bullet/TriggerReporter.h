#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics3d/bullet/DynamicsWorld.h"

namespace engine::bullet {

/// Finds what each trigger overlaps and reports the changes to the `ITriggerListener`s.
class TriggerReporter {
public:
    void Report(const Fixtures& fixtures, DynamicsWorld& dynamics);

private:
    struct Overlapping {
        std::pair<uint32_t, uint32_t> ids;  // the older first
        Ref<Collider> older;
        Ref<Collider> younger;

        bool operator<(const Overlapping& other) const { return ids < other.ids; }
    };
    using Overlaps = std::vector<Overlapping>;

    static Overlaps Find(const Fixtures& fixtures, DynamicsWorld& dynamics);
    /// Reports those of `overlaps` that `others` lacks.
    static void ReportMissing(const Overlaps& overlaps, const Overlaps& others, bool entered);

    Overlaps _overlaps;
};

}  // namespace engine::bullet
