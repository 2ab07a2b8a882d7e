/*
 * Makes the player input component and the input action asset known to the registry.
 */
#include "engine/input/Registration.h"

#include "engine/content/Registry.h"
#include "engine/input/PlayerInput.h"

namespace engine {

void RegisterInput(Registry& registry) {
    registry.Components<PlayerInput>();
    registry.Assets<InputActionAsset>();
}

}  // namespace engine
