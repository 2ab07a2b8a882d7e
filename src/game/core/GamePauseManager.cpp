/*
 * Pauses by setting the time scale to zero, with the earlier scale kept in per-run state.
 */
#include "game/core/GamePauseManager.h"

#include "engine/base/RunState.h"
#include "engine/input/Input.h"

namespace game {

void GamePauseManager::PauseGame() {
    auto& state = RunState::Of<State>();
    if (state.paused) return;
    Input::SetUpdateMode(InputUpdateMode::FrameUpdate);
    // The scale must be saved before it is zeroed: a game at 0.5 then resumes at 0.5, not at 0.
    state = {.lastTimeScale = Time::Scale(), .paused = true};
    Time::SetScale(0.0f);
}

void GamePauseManager::ResumeGame() {
    auto& state = RunState::Of<State>();
    if (!state.paused) return;
    Input::SetUpdateMode(InputUpdateMode::PhysicsStep);
    Time::SetScale(state.lastTimeScale);
    state.paused = false;
}

}  // namespace game
