/*
 * Binds the input chain: the player input from the settings feeds a new touch manager, which feeds
 * a new input manager. A selection manager is bound beside them and takes nothing from the chain.
 */
#include "game/app/InputsInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/InputManager.h"
#include "game/core/NeededSettings.h"
#include "game/core/TouchManager.h"
#include "game/entities/interaction/SelectionManager.h"

namespace game {

void InputsInstaller::Describe(Fields<InputsInstaller>& fields) {
    fields.Setting("playerInput", &InputsInstaller::_playerInput);
}

void InputsInstaller::OnValidate() {
    RequireSettings({{"playerInput", _playerInput}});
    // The setting has to be checked before this loop, which dereferences it. Looking up each
    // action name here turns a missing one into a content error that names it, instead of a touch
    // that fails later.
    for (const std::string_view action : TouchManager::kActions) {
        if (!_playerInput->HasAction(action))
            throw ContentError("the touches need the input action \"" + std::string(action) + "\"");
    }
}

void InputsInstaller::InstallBindings(Container& container) {
    container.Bind<PlayerInput>().ToObject(_playerInput).AtOnce();
    container.Bind<TouchManager>().ToNew<TouchManager, PlayerInput>().AtOnce().Released();
    container.Bind<InputManager>().ToNew<InputManager, TouchManager>().AtOnce().Released();
    container.Bind<ISelectionManager>().ToNew<SelectionManager>().AtOnce().Released();
}

}  // namespace game
