#include "engine/camera/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterCamera(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
