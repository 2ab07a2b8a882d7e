/*
 * Takes the entity colour palette from the settings, requires it during validation and binds that
 * asset as it is, so whoever resolves the type reads the shared palette.
 */
#include "game/app/VeskoPlaySOInstallers.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/NeededSettings.h"

namespace game {

void VeskoPlaySOInstallers::Describe(Fields<VeskoPlaySOInstallers>& fields) {
    fields.Setting("entityColors", &VeskoPlaySOInstallers::_entityColors);
}

void VeskoPlaySOInstallers::OnValidate() {
    RequireSettings({{"entityColors", _entityColors}});
}

void VeskoPlaySOInstallers::InstallBindings(Container& container) {
    container.Bind<EntityColorsSO>().ToAsset(_entityColors);
}

}  // namespace game
