#pragma once

#include "engine/ai/trees/Decorator.h"
#include "engine/ai/trees/Node.h"

namespace engine {

/// Runs its child to the end and has the parent ignore the result.
class Optional : public Decorator {
    Status OnExecute() override;
};

}  // namespace engine
