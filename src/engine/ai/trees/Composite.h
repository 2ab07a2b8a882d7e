#pragma once

#include <memory>
#include <vector>

#include "engine/ai/trees/Node.h"

namespace engine {

/// A node that chooses among several children.
class Composite : public Node {
public:
    static void Describe(Fields<Composite>& fields);

protected:
    std::vector<std::unique_ptr<Node>> _children;

private:
    void ResetChildren() final;
};

}  // namespace engine
