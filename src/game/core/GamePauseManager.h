#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Stops and restores game time. While it stands still, input is handled once a frame so that the UI still answers.
class GamePauseManager {
public:
    /// A second pause changes nothing.
    static void PauseGame();
    /// Nor does a resume without a pause.
    static void ResumeGame();

private:
    struct State {
        float lastTimeScale = 0.0f;
        bool paused = false;
    };
};

}  // namespace game
