#pragma once

#include "engine/ai/trees/Node.h"

namespace engine {

/// Runs its children in order until one gives the status that ends it. A dynamic one starts from its first child on
/// every tick, so that an earlier child can interrupt a later one.
class OrderedComposite : public Composite {
public:
    static void Describe(Fields<OrderedComposite>& fields);

protected:
    OrderedComposite(Status endsOn, Status otherwise) : _endsOn(endsOn), _otherwise(otherwise) {}

private:
    Status OnExecute() final;

    Status _endsOn;
    Status _otherwise;
    bool _dynamic = false;
    size_t _running = 0;
};

/// Fails with the first child that fails.
class Sequence : public OrderedComposite {
public:
    Sequence() : OrderedComposite(Status::Failure, Status::Success) {}
};

/// Succeeds with the first child that succeeds.
class Selector : public OrderedComposite {
public:
    Selector() : OrderedComposite(Status::Success, Status::Failure) {}
};

/// Runs all its children on every tick, and ends with the first that succeeds or fails.
class Parallel : public Composite {
    Status OnExecute() override;
};

}  // namespace engine
