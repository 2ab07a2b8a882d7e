/*
 * Opens a mode by noting its name and then loading its scene. `Inject` fetches the mode manager
 * from the container and passes it to `Init`, which also gives this menu to the panel of cards.
 * Their clicks then come back to the opening methods, which content can call as well.
 */
#include "game/ui/main_menu/MainMenuUIController.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/GlobalGameManager.h"
#include "game/core/NeededSettings.h"

namespace game {

void MainMenuUIController::Describe(Fields<MainMenuUIController>& fields) {
    fields.Setting("gameModesPanel", &MainMenuUIController::_gameModesPanel);
    fields.Operation("OpenSandboxMode", &MainMenuUIController::OpenSandboxMode);
    fields.Operation("OpenBattleMode", &MainMenuUIController::OpenBattleMode);
    fields.Operation("OpenRazirEvidadisMode", &MainMenuUIController::OpenRazirEvidadisMode);
}

void MainMenuUIController::OnValidate() {
    RequireSettings({{"gameModesPanel", _gameModesPanel}});
}

void MainMenuUIController::Inject(Container& container) {
    Init(container.Resolve<IGameModesManager>());
}

void MainMenuUIController::Init(IGameModesManager& gameModeManager) {
    _gameModeManager = &gameModeManager;
    _gameModesPanel->Init(*this);
}

void MainMenuUIController::OpenMode(const std::string& modeName, const std::string& sceneName) {
    // The name is set before the load is asked for. Without a global manager this step is skipped
    // and the scene still loads.
    if (GlobalGameManager::Instance) GlobalGameManager::Instance->SetCurrentMode(modeName);
    _gameModeManager->LoadScene(sceneName);
}

}  // namespace game
