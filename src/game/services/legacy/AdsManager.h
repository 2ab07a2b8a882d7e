#pragma once

#include <string>

#include "engine/online/Analytics.h"
#include "engine/online/Interstitial.h"
#include "game/core/Prelude.h"

namespace game {

/// The forerunner of `AnalyticsManager`: ads and analytics on an object that outlives scenes. No shipped scene uses it.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    static void Describe(Fields<AdsManager>& fields);

    void InitializeAds() { _managerAdObject->Initialize(); }
    void ShowInterstitialAd();
    void HideInterstitialAd();

    /// Sent whether or not the device is online.
    void LogEvent(const std::string& eventName, const AnalyticsParameters& eventData = {});
    void LogSpawnEvent(const AnalyticsParameters& eventData) { LogEvent("SpawnedObject", eventData); }
    void LogInterstitialShown() { LogEvent("InterstitialShown"); }

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override;

    void InterstitialShownSuccess();
    void FailedInterstitialAd(const std::string& error) { Log::Debug("Failed for reason: {}", error); }

    Ref<Interstitial> _interstitial;
    Ref<AdsService> _managerAdObject;
    Ref<GameObject> _interstitialAdGO;
};

}  // namespace game
