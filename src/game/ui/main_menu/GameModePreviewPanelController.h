/*
 * Declares the game modes and the card that offers one of them. A card gets its mode from `Init`
 * and reports it to the panel when played, until `Dispose` removes the handler.
 */
#pragma once

#include <cstdint>

#include "engine/inject/Contracts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Prelude.h"

namespace game {

// Only declared, since that class's header includes this one.
class GameModesPanelController;

// `GameModesPanelController::Open` has one case per value and throws for others, so a new mode
// needs a case there too.
enum class GameModeType : uint8_t { SandBox, BattleMode, RazirEvidadis };

/// The card of one mode in the main menu.
class GameModePreviewPanelController : public Component, public IDisposable {
public:
    static void Describe(Fields<GameModePreviewPanelController>& fields);

    void Init(GameModesPanelController& gameModesPanelController, GameModeType type);
    void Dispose() override { _playButton->OnClick.Clear(); }

    GameModeType Type() const { return _type; }

private:
    void OnValidate() override;

    Ref<Text> _titleText;
    Ref<Button> _playButton;
    Ref<GameModesPanelController> _gameModesPanelController;
    GameModeType _type{};
};

}  // namespace game
