#pragma once

#include "engine/ai/trees/Composite.h"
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

}  // namespace engine
