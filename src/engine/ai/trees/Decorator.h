#pragma once

#include <memory>

#include "engine/ai/trees/Node.h"

namespace engine {

/// A node that wraps one child, which may be missing.
class Decorator : public Node {
public:
    static void Describe(Fields<Decorator>& fields);

protected:
    std::unique_ptr<Node> _child;

private:
    void ResetChildren() final;
};

}  // namespace engine
