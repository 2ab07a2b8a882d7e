/*
 * Connects a card's play button to the panel that holds the card. `Init` stores the mode, and a
 * click sends it to that panel.
 */
#include "game/ui/main_menu/GameModePreviewPanelController.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"
#include "game/ui/main_menu/GameModesPanelController.h"

namespace game {

void GameModePreviewPanelController::Describe(Fields<GameModePreviewPanelController>& fields) {
    fields.Setting("titleText", &GameModePreviewPanelController::_titleText);
    fields.Setting("playButton", &GameModePreviewPanelController::_playButton);
}

void GameModePreviewPanelController::OnValidate() {
    // The title is not required, so a card without one passes this check.
    RequireSettings({{"playButton", _playButton}});
}

void GameModePreviewPanelController::Init(GameModesPanelController& gameModesPanelController, GameModeType type) {
    _gameModesPanelController = &gameModesPanelController;
    _type = type;
    // The lambda holds `this` and reads the mode at the click, so the card must stay alive until
    // `Dispose` clears the handler.
    _playButton->OnClick.Add(this, [this] { _gameModesPanelController->OnGameModePreviewClick(_type); });
}

}  // namespace game
