#include "engine/ui/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterUi(Registry& registry) {
    registry.Components<>();
}

}  // namespace engine
