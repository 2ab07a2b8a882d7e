#include "engine/ai/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterAi(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
