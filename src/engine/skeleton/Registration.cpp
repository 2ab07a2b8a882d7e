#include "engine/skeleton/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterSkeleton(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
