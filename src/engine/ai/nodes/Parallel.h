#pragma once

#include "engine/ai/trees/Composite.h"
#include "engine/ai/trees/Node.h"

namespace engine {

/// Runs all its children on every tick, and ends with the first that succeeds or fails.
class Parallel : public Composite {
    Status OnExecute() override;
};

}  // namespace engine
