#pragma once

#include <optional>
#include <string>

#include "engine/inject/Contracts.h"
#include "engine/online/Interstitial.h"
#include "game/core/Prelude.h"
#include "game/services/AnalyticsReport.h"
#include "game/services/RemoteValues.h"

namespace game {

/// The one object behind analytics, remote values and ads. Callers skip it when there is no `Instance`.
class AnalyticsManager : public Component, public Injectable {
public:
    static inline Ref<AnalyticsManager> Instance;

    static void Describe(Fields<AnalyticsManager>& fields);
    static bool IsInternetAvailable();

    void Inject(Container& /*container*/) override { Init(); }
    void Init();

    float AdFrequency() const { return _remote.adFrequency; }
    bool DoneTryingToFetch() const { return _doneTryingToFetch; }
    /// The events list as JSON text, once start-up has finished trying to fetch it; empty if it has none.
    Task<std::string> LoadEventsData();

    void LogSpawnEvent(const std::string& objectID);
    void LogModeStatusChange(bool open);
    void LogEvent(const std::string& eventName, const AnalyticsParameters& eventData = {});

    bool ShowingInterstitial() const { return _enteredAd; }
    void ShowCoffeeBreak();
    void ShowInterstitialAd();
    void HideInterstitialAd();
    /// The slingshot mode's hook. Nothing advances its timer, so with the shipped threshold it shows no ad.
    void TryShowRazirEvidadiAd();
    void ResetAdTimer() { _timeSinceLastAd = 0.0f; }
    void PauseInterstitialShowing() { _pauseInterstitials = true; }
    void ResumeInterstitialShowing() { _pauseInterstitials = false; }

private:
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    Task<> StartAsync();
    Task<> StartServices();
    void InitializeAds() { _managerAdObject->Initialize(); }
    Task<> SetRemoteDefaultsAsync();
    Task<> FetchDataAsync();

    void LogInterstitialBreakEvent();
    void LogInterstitialShown() { LogEvent("InterstitialShown"); }
    void InterstitialShownSuccess();
    void FailedInterstitialAd(const std::string& error);
    void EndHookedAd();

    Ref<Interstitial> _interstitial;
    Ref<AdsService> _managerAdObject;
    Ref<GameObject> _interstitialAdGO;       // the coffee-break screen
    float _razirEvidadiAdThreshold = 30.0f;  // seconds

    AnalyticsApp* _app = nullptr;  // lives as long as the engine
    RemoteValues _remote;
    float _timeSinceLastAd = 0.0f;
    std::optional<float> _lastTimeScale;  // set while the slingshot hook holds the game still
    bool _doneTryingToFetch = false;
    bool _enteredAd = false;
    bool _pauseInterstitials = false;
};

}  // namespace game
