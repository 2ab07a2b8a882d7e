/*
 * Ticks children side by side until one gives something other than Running or Optional.
 */
#include "engine/ai/nodes/Parallel.h"

namespace engine {

Status Parallel::OnExecute() {
    for (const auto& child : _children) {
        const Status status = child->Execute();
        if (status == Status::Running || status == Status::Optional) continue;
        // The deciding child is reset along with the rest.
        for (const auto& other : _children) other->Reset();
        return status;
    }
    return _children.empty() ? Status::Optional : Status::Running;
}

}  // namespace engine
