/*
 * Starts the online services, reports events and runs interstitial ads. Init launches StartAsync,
 * whose end, good or bad, sets _doneTryingToFetch and releases anyone waiting in LoadEventsData.
 * Ads begin in two ways: ShowCoffeeBreak pauses the game and opens a screen, while
 * TryShowRazirEvidadiAd stops time and requests the ad directly. Both set _enteredAd, which keeps
 * a second one from starting. A stored _lastTimeScale marks the direct kind, and EndHookedAd uses
 * it to tell which one has ended.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/online/Online.h"
#include "game/core/GamePauseManager.h"
#include "game/core/GlobalGameManager.h"
#include "game/core/RetryUtility.h"
#include "game/core/SingleInstance.h"

namespace game {
namespace {

constexpr int kRemoteAttempts = 3;
constexpr float kRemoteRetryDelay = 2.0f;

/// An event's one parameter is keyed by the mode in which it happened.
AnalyticsParameters InCurrentMode(const std::string& value = "") {
    // With no GlobalGameManager the key is an empty string, and the event is still sent.
    return {{GlobalGameManager::Instance ? GlobalGameManager::Instance->CurrentGameMode() : "", value}};
}

}  // namespace

void AnalyticsManager::Describe(Fields<AnalyticsManager>& fields) {
    fields.Setting("interstitial", &AnalyticsManager::_interstitial);
    fields.Setting("managerAdObject", &AnalyticsManager::_managerAdObject);
    fields.Setting("interstitialAdGO", &AnalyticsManager::_interstitialAdGO);
    fields.Setting("razirEvidadiAdThreshold", &AnalyticsManager::_razirEvidadiAdThreshold);
    fields.State("adFrequency", &AnalyticsManager::AdFrequency);
    fields.State("eventsJsonData", [](const AnalyticsManager& self) { return self._remote.eventsJsonData; });
    fields.State("timeSinceLastAd", &AnalyticsManager::_timeSinceLastAd);
    fields.State("doneTryingToFetch", &AnalyticsManager::_doneTryingToFetch);
    fields.State("enteredAd", &AnalyticsManager::_enteredAd);
    fields.State("pauseInterstitials", &AnalyticsManager::_pauseInterstitials);
    fields.Operation("HideInterstitialAd", &AnalyticsManager::HideInterstitialAd);
    fields.Operation("ResetAdTimer", &AnalyticsManager::ResetAdTimer);
    fields.Operation("PauseInterstitialShowing", &AnalyticsManager::PauseInterstitialShowing);
    fields.Operation("ResumeInterstitialShowing", &AnalyticsManager::ResumeInterstitialShowing);
}

bool AnalyticsManager::IsInternetAvailable() {
    return Online::IsReachable();
}

void AnalyticsManager::OnValidate() {
    if (!_interstitial || !_managerAdObject || !_interstitialAdGO) {
        throw ContentError("needs an interstitial, a managerAdObject and an interstitialAdGO");
    }
}

void AnalyticsManager::Awake() {
    ClaimInstance(Instance, *this);
}

void AnalyticsManager::OnDestroy() {
    // Pairs with the listener that Init adds.
    if (_interstitial) _interstitial->FailedToShow.Remove(this, &AnalyticsManager::FailedInterstitialAd);
}

void AnalyticsManager::Init() {
    if (Instance && Instance != this) return;  // a second manager is about to destroy itself
    StartRoutine(*this, StartAsync());
    _managerAdObject->ValidateIntegration();
    _interstitial->FailedToShow.Add(this, &AnalyticsManager::FailedInterstitialAd);
}

Task<> AnalyticsManager::StartAsync() {
    try {
        co_await StartServices();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Reached after a failure as well, because the errors were caught above. Left unset, it would
    // keep LoadEventsData waiting for good.
    _doneTryingToFetch = true;
}

Task<> AnalyticsManager::StartServices() {
    if (!RemoteValues::CheckConnection()) co_return;
    _app = co_await RemoteValues::InitializeAnalyticsAsync();
    // Ads are initialised even when no app came back; the remote configuration below can't do
    // without one.
    InitializeAds();
    if (_app == nullptr) co_return;
    // Defaults go in before the fetch. The retry takes a function rather than a task, so that an
    // attempt can start a new coroutine.
    co_await RetryUtility::RetryAsync([this] { return SetRemoteDefaultsAsync(); }, kRemoteAttempts, kRemoteRetryDelay);
    Log::Debug("Fetching data...");
    co_await RetryUtility::RetryAsync([this] { return FetchDataAsync(); }, kRemoteAttempts, kRemoteRetryDelay);
}

Task<> AnalyticsManager::SetRemoteDefaultsAsync() {
    Json defaults = Json::Object();
    // The default is the frequency already held in _remote, so both agree until a fetch brings
    // another value.
    defaults.Set(RemoteValues::AD_DISPLAY_FREQUENCY_ID, _remote.adFrequency);
    co_await _app->remoteConfig.SetDefaults(defaults);
    Log::Debug("Defaults set successfully.");
}

Task<> AnalyticsManager::FetchDataAsync() {
    co_await _app->remoteConfig.Fetch();
    co_await _remote.FetchComplete(_app);
}

// Gives whatever _remote holds once start-up is over, which after a failed fetch or with no
// connection is what it held before.
Task<std::string> AnalyticsManager::LoadEventsData() {
    const Ref<AnalyticsManager> self = this;  // the routine belongs to the caller
    co_await WaitUntil([self] { return self->_doneTryingToFetch; });
    co_return _remote.eventsJsonData;
}

void AnalyticsManager::LogSpawnEvent(const std::string& objectID) {
    LogEvent("object_spawned", InCurrentMode(objectID));
}

void AnalyticsManager::LogModeStatusChange(bool open) {
    LogEvent(open ? "mode_open" : "mode_exit", InCurrentMode());
}

void AnalyticsManager::LogInterstitialBreakEvent() {
    LogEvent("interstitial_break", InCurrentMode());
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    // An event raised offline is dropped, not kept for later.
    if (!IsInternetAvailable()) return;
    const AnalyticsReport report{eventName, eventData};
    report.LogFirstServiceEvent();
    report.LogSecondServiceEvent(_app);
}

// Does not request the ad itself: the screen does that through AdScreen. No time scale is stored
// here, so EndHookedAd leaves this break alone.
void AnalyticsManager::ShowCoffeeBreak() {
    if (_enteredAd) return;
    _enteredAd = true;
    _interstitialAdGO->SetActive(true);
    GamePauseManager::PauseGame();
}

// Serves both kinds of ad. The break is logged at the request, before it is known whether an ad
// will appear.
void AnalyticsManager::ShowInterstitialAd() {
    LogInterstitialBreakEvent();
    // A request that failed has left its listener behind.
    _interstitial->Closed.Remove(this, &AnalyticsManager::InterstitialShownSuccess);
    _interstitial->Closed.Add(this, &AnalyticsManager::InterstitialShownSuccess);
    _interstitial->Present();
}

// After a coffee break EndHookedAd returns at once, so the screen and the pause last until
// HideInterstitialAd is called.
void AnalyticsManager::InterstitialShownSuccess() {
    _interstitial->Closed.Remove(this, &AnalyticsManager::InterstitialShownSuccess);
    LogInterstitialShown();
    EndHookedAd();
}

// Undoes either kind of ad. EndHookedAd comes last, so that a stored time scale is the last thing
// written over whatever ResumeGame does.
void AnalyticsManager::FailedInterstitialAd(const std::string& error) {
    _enteredAd = false;
    _interstitialAdGO->SetActive(false);
    Log::Debug("Failed for reason: {}", error);
    GamePauseManager::ResumeGame();
    EndHookedAd();
}

void AnalyticsManager::HideInterstitialAd() {
    ResetAdTimer();
    _enteredAd = false;
    _interstitialAdGO->SetActive(false);
    GamePauseManager::ResumeGame();
}

void AnalyticsManager::TryShowRazirEvidadiAd() {
    // With a threshold of 60, a timer at 59 returns and one at 60 goes on.
    if (_timeSinceLastAd < _razirEvidadiAdThreshold || _enteredAd) return;
    // Input follows frames while time stands still; EndHookedAd puts it back on physics steps.
    Input::SetUpdateMode(InputUpdateMode::FrameUpdate);
    _enteredAd = true;
    // Time stops first, because a request may fail at once, and its failure must find the scale to restore.
    _lastTimeScale = Time::Scale();
    Time::SetScale(0.0f);
    ShowInterstitialAd();
}

// Restores the scale that was in force, so a game running at 0.5 returns to 0.5 and not to 1.
// Clearing the stored value makes a second call do nothing.
void AnalyticsManager::EndHookedAd() {
    if (!_lastTimeScale) return;
    Time::SetScale(*_lastTimeScale);
    _lastTimeScale.reset();
    Input::SetUpdateMode(InputUpdateMode::PhysicsStep);
    _enteredAd = false;
}

}  // namespace game
