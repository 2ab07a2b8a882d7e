#pragma once

#include "engine/inject/Contracts.h"
#include "game/services/AnalyticsManager.h"

namespace game {

/// Calls a coffee break after a stretch of real time in the sandbox, at most once each time the scene is loaded.
class SandboxAdBreakController : public Component, public Injectable {
public:
    static void Describe(Fields<SandboxAdBreakController>& fields);

    /// Real seconds. Shared by all controllers, so it keeps counting from one visit to the next.
    static float& TimeSinceLastAdBreak();

    void Inject(Container& container) override;
    void Init(AnalyticsManager& analyticsManager) { _analyticsManager = &analyticsManager; }
    void PauseAdBreaks() { _pauseAdBreaks = true; }
    void ResumeAdBreaks() { _pauseAdBreaks = false; }

private:
    void Update() override { UpdateAdTimer(); }

    bool IsAdUp() const { return _analyticsManager && _analyticsManager->ShowingInterstitial(); }
    void UpdateAdTimer();
    void ShowAdBreakIfTimerPastThreshold();
    void ShowAdBreak();
    void CloseAdBreak();

    Ref<AnalyticsManager> _analyticsManager;
    bool _pauseAdBreaks = false;
    bool _showingAdBreak = false;
};

}  // namespace game
