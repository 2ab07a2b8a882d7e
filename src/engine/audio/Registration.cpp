#include "engine/audio/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
