/*
 * Counts real time and, once the analytics manager's ad frequency is reached, pauses the game,
 * asks for a coffee break and switches its own object off. Pause, request and clock reset all
 * happen within one update. The clock lives in the run state and not in the controller, which is
 * how controllers come to share it.
 */
#include "game/services/SandboxAdBreakController.h"

#include "engine/base/RunState.h"
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/GamePauseManager.h"

namespace game {

void SandboxAdBreakController::Describe(Fields<SandboxAdBreakController>& fields) {
    fields.State("timeSinceLastAdBreak",
                 [](const SandboxAdBreakController& /*self*/) { return TimeSinceLastAdBreak(); });
    fields.State("pauseAdBreaks", &SandboxAdBreakController::_pauseAdBreaks);
    fields.Operation("PauseAdBreaks", &SandboxAdBreakController::PauseAdBreaks);
    fields.Operation("ResumeAdBreaks", &SandboxAdBreakController::ResumeAdBreaks);
}

float& SandboxAdBreakController::TimeSinceLastAdBreak() {
    struct Clock {
        float seconds = 0.0f;
    };
    return RunState::Of<Clock>().seconds;
}

void SandboxAdBreakController::Inject(Container& container) {
    Init(container.Resolve<AnalyticsManager>());
}

void SandboxAdBreakController::UpdateAdTimer() {
    // Time spent under an ad or while breaks are paused does not count towards the next break.
    if (_pauseAdBreaks || IsAdUp()) return;
    TimeSinceLastAdBreak() += Time::RealDelta();
    ShowAdBreakIfTimerPastThreshold();
}

void SandboxAdBreakController::ShowAdBreakIfTimerPastThreshold() {
    // With a frequency of 120, nothing happens at 119.9 seconds and the break starts at exactly
    // 120.
    if (!_analyticsManager || _analyticsManager->AdFrequency() > TimeSinceLastAdBreak() || _showingAdBreak) return;
    _showingAdBreak = true;
    GamePauseManager::PauseGame();
    ShowAdBreak();
}

void SandboxAdBreakController::ShowAdBreak() {
    if (_analyticsManager) _analyticsManager->ShowCoffeeBreak();
    CloseAdBreak();
    GetGameObject().SetActive(false);
}

void SandboxAdBreakController::CloseAdBreak() {
    // With an ad up the game stays paused; if none came up, the pause taken for the break is
    // undone at once.
    if (!IsAdUp()) GamePauseManager::ResumeGame();
    TimeSinceLastAdBreak() = 0.0f;
    _showingAdBreak = false;
}

}  // namespace game
