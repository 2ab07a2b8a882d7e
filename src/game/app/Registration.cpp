/*
 * Adds the application layer's components to the registry, which LoadContent does last of all the
 * modules. An installer or component added to this folder must be listed here as well, or the
 * registry will not know it.
 */
#include "game/app/Registration.h"

#include "engine/content/Registry.h"
#include "game/app/ConfigurationsInstaller.h"
#include "game/app/GeneralInstaller.h"
#include "game/app/InputsInstaller.h"
#include "game/app/InteractionsInstaller.h"
#include "game/app/MainMenuInstaller.h"
#include "game/app/SceneLoader.h"
#include "game/app/TouchDimensionInstaller.h"
#include "game/app/VeskoPlaySOInstallers.h"

namespace game {

void RegisterApp(engine::Registry& registry) {
    registry.Components<InputsInstaller, ConfigurationsInstaller, InteractionsInstaller, TouchDimensionInstaller,
                        VeskoPlaySOInstallers, MainMenuInstaller>();
    registry.Components<GeneralInstaller, SceneLoader>();
}

}  // namespace game
