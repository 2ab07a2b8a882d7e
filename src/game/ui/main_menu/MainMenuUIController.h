/*
 * Pairs each mode's name with its scene and offers one opening method per mode. These methods
 * share `OpenMode`, which needs the mode manager, so `Inject` or `Init` has to run before them.
 */
#pragma once

#include <string>

#include "game/core/IGameModesManager.h"
#include "game/ui/main_menu/GameModesPanelController.h"

namespace game {

/// Opens the mode that the player chooses in the main menu.
class MainMenuUIController : public Component, public Injectable {
public:
    // These go to `LoadScene` unchanged, so renaming a scene means changing its constant too.
    static constexpr const char* SAND_BOX_SCENE_NAME = "MainScene";
    static constexpr const char* BATTLE_MODE_SCENE_NAME = "BattleMode";
    static constexpr const char* RAZIR_EVIDADIS_SCENE_NAME = "RazirEvidadisTest";

    static void Describe(Fields<MainMenuUIController>& fields);

    void Inject(Container& container) override;
    void Init(IGameModesManager& gameModeManager);

    // Mode name and scene name are separate: "sandbox" goes to the global manager, "MainScene" to
    // the loader.
    void OpenSandboxMode() { OpenMode("sandbox", SAND_BOX_SCENE_NAME); }
    void OpenBattleMode() { OpenMode("battle", BATTLE_MODE_SCENE_NAME); }
    void OpenRazirEvidadisMode() { OpenMode("razirevidadi", RAZIR_EVIDADIS_SCENE_NAME); }

private:
    void OnValidate() override;
    void OpenMode(const std::string& modeName, const std::string& sceneName);

    Ref<GameModesPanelController> _gameModesPanel;
    Ref<IGameModesManager> _gameModeManager;
};

}  // namespace game
