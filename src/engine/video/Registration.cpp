#include "engine/video/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterVideo(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
