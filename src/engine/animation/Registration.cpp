#include "engine/animation/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterAnimation(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
