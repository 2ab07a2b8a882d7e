#pragma once

#include "engine/ai/nodes/OrderedComposite.h"
#include "engine/ai/trees/Node.h"

namespace engine {

/// Fails with the first child that fails.
class Sequence : public OrderedComposite {
public:
    Sequence() : OrderedComposite(Status::Failure, Status::Success) {}
};

}  // namespace engine
