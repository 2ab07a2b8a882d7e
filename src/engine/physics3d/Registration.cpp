#include "engine/physics3d/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterPhysics3D(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
