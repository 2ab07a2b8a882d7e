#include "engine/physics2d/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterPhysics2D(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
