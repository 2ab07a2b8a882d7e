#pragma once

#include "game/ui/main_menu/GameModePreviewPanelController.h"

namespace game {

class MainMenuUIController;

/// The main menu's list of mode cards.
class GameModesPanelController : public Component, public IDisposable {
public:
    static void Describe(Fields<GameModesPanelController>& fields);

    void Init(MainMenuUIController& uiController);
    void Dispose() override;

    /// Opens the mode, then reports that it was opened.
    void OnGameModePreviewClick(GameModeType gameModeType);

private:
    void OnValidate() override;
    void Open(GameModeType gameModeType) const;

    Ref<GameModePreviewPanelController> _sandboxPreviewPanelController;
    Ref<GameModePreviewPanelController> _battleModePreviewPanelController;
    Ref<MainMenuUIController> _uiController;
};

}  // namespace game
