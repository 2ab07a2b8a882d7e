#include "engine/particles/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterParticles(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
