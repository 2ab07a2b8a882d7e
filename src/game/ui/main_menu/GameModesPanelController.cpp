/*
 * Carries the choice of a mode from a card to the main menu. `Init` gives each card its mode, a
 * click comes back through `OnGameModePreviewClick`, and `Open` picks the menu method that loads
 * the matching scene. `Init` must run first, because it stores the menu and connects the cards.
 */
#include "game/ui/main_menu/GameModesPanelController.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/main_menu/MainMenuUIController.h"

namespace game {

void GameModesPanelController::Describe(Fields<GameModesPanelController>& fields) {
    fields.Setting("sandboxPreviewPanelController", &GameModesPanelController::_sandboxPreviewPanelController);
    fields.Setting("battleModePreviewPanelController", &GameModesPanelController::_battleModePreviewPanelController);
}

void GameModesPanelController::OnValidate() {
    RequireSettings({{"sandboxPreviewPanelController", _sandboxPreviewPanelController},
                     {"battleModePreviewPanelController", _battleModePreviewPanelController}});
}

void GameModesPanelController::Init(MainMenuUIController& uiController) {
    _uiController = &uiController;
    // A card's mode is fixed here by the field it sits in, not by a setting of the card.
    _sandboxPreviewPanelController->Init(*this, GameModeType::SandBox);
    _battleModePreviewPanelController->Init(*this, GameModeType::BattleMode);
}

void GameModesPanelController::Dispose() {
    _sandboxPreviewPanelController->Dispose();
    _battleModePreviewPanelController->Dispose();
}

void GameModesPanelController::OnGameModePreviewClick(GameModeType gameModeType) {
    Open(gameModeType);
    // Analytics may be absent, and the mode opens all the same. If `Open` throws, nothing is
    // logged.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogModeStatusChange(true);
}

void GameModesPanelController::Open(GameModeType gameModeType) const {
    switch (gameModeType) {
        case GameModeType::SandBox:
            return _uiController->OpenSandboxMode();
        case GameModeType::BattleMode:
            return _uiController->OpenBattleMode();
        case GameModeType::RazirEvidadis:
            return _uiController->OpenRazirEvidadisMode();
    }
    // Each case above returns, so this is reached only by a value outside the enum, such as a cast
    // from 7.
    throw ArgumentOutOfRange("gameModeType", static_cast<int>(gameModeType));
}

}  // namespace game
