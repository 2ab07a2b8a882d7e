#include "engine/input/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterInput(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
