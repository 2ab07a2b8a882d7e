#include "engine/online/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterOnline(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
