/*
 * Passes on only Running; any other result, or no child, becomes Optional.
 */
#include "engine/ai/nodes/Optional.h"

namespace engine {

Status Optional::OnExecute() {
    return _child && _child->Execute() == Status::Running ? Status::Running : Status::Optional;
}

}  // namespace engine
