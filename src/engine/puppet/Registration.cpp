#include "engine/puppet/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterPuppet(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
