/*
 * Binds the interaction manager object given in the settings. The setting is optional: when it is
 * empty nothing is bound, and there is no validation to complain.
 */
#include "game/app/InteractionsInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"

namespace game {

void InteractionsInstaller::Describe(Fields<InteractionsInstaller>& fields) {
    fields.Setting("interactionManager", &InteractionsInstaller::_interactionManager);
}

void InteractionsInstaller::InstallBindings(Container& container) {
    if (_interactionManager) container.Bind<InteractionManager>().ToObject(_interactionManager).Released();
}

}  // namespace game
