#pragma once

#include "engine/ai/nodes/OrderedComposite.h"
#include "engine/ai/trees/Node.h"

namespace engine {

/// Succeeds with the first child that succeeds.
class Selector : public OrderedComposite {
public:
    Selector() : OrderedComposite(Status::Success, Status::Failure) {}
};

}  // namespace engine
