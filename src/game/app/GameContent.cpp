/*
 * Locates the content folder and builds the content library from it. LoadContent fills one
 * registry with the engine's types and then those of each game module, and hands it to the library
 * together with the folder. A new module has to add its registration call to that list before the
 * library is made.
 */
#include "game/app/GameContent.h"

#include "engine/runtime/Engine.h"
#include "game/app/Registration.h"
#include "game/battle/Registration.h"
#include "game/characters/Registration.h"
#include "game/core/Registration.h"
#include "game/effects/Registration.h"
#include "game/entities/Registration.h"
#include "game/events/Registration.h"
#include "game/health/Registration.h"
#include "game/ragdoll2d/Registration.h"
#include "game/ragdoll3d/Registration.h"
#include "game/sandbox/Registration.h"
#include "game/services/Registration.h"
#include "game/slingshot/Registration.h"
#include "game/ui/Registration.h"
#include "game/weapons/Registration.h"

namespace game {

// Goes up two levels from the running executable: /opt/demo/bin/game gives
// /opt/demo/share/tumbleyard. It relies on Linux's /proc, and read_symlink throws if the link
// cannot be read.
std::filesystem::path DefaultContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tumbleyard";
}

std::unique_ptr<engine::Library> LoadContent(const std::filesystem::path& folder) {
    engine::Registry registry;
    engine::Engine::Register(registry);
    game::RegisterCore(registry);
    game::RegisterServices(registry);
    game::RegisterEffects(registry);
    game::RegisterHealth(registry);
    game::RegisterEntities(registry);
    game::RegisterRagdoll3D(registry);
    game::RegisterRagdoll2D(registry);
    game::RegisterWeapons(registry);
    game::RegisterCharacters(registry);
    game::RegisterUi(registry);
    game::RegisterEvents(registry);
    game::RegisterSandbox(registry);
    game::RegisterBattle(registry);
    game::RegisterSlingshot(registry);
    game::RegisterApp(registry);
    // The registry is moved into the library, so nothing can be registered through the local
    // variable after this.
    return std::make_unique<engine::Library>(std::move(registry), folder);
}

}  // namespace game
