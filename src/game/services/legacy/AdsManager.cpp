/*
 * Presents interstitials and logs them, on an object that is kept across scene loads only if it
 * wins the claim to be the single instance. Start initialises the ad service and subscribes to
 * failures once, while the listener for closing is added with each show. It is the close, not the
 * call to present, that sends the shown event.
 */
#include "game/services/legacy/AdsManager.h"

#include "engine/content/Fields.h"
#include "game/core/SingleInstance.h"
#include "game/services/AnalyticsReport.h"

namespace game {

void AdsManager::Describe(Fields<AdsManager>& fields) {
    fields.Setting("interstitial", &AdsManager::_interstitial);
    fields.Setting("managerAdObject", &AdsManager::_managerAdObject);
    fields.Setting("interstitialAdGO", &AdsManager::_interstitialAdGO);
    fields.Operation("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
    fields.Operation("HideInterstitialAd", &AdsManager::HideInterstitialAd);
}

void AdsManager::OnValidate() {
    if (!_interstitial || !_managerAdObject || !_interstitialAdGO) {
        throw ContentError("needs an interstitial, a managerAdObject and an interstitialAdGO");
    }
}

void AdsManager::Awake() {
    if (ClaimInstance(Instance, *this)) Scene::KeepAcrossLoads(GetGameObject());
}

void AdsManager::Start() {
    InitializeAds();
    _managerAdObject->ValidateIntegration();
    _interstitial->FailedToShow.Add(this, &AdsManager::FailedInterstitialAd);
}

void AdsManager::ShowInterstitialAd() {
    // Subscribed before Present, so that the close cannot come ahead of its listener.
    _interstitial->Closed.Add(this, &AdsManager::InterstitialShownSuccess);
    _interstitial->Present();
}

void AdsManager::InterstitialShownSuccess() {
    // Taken off again, since the next show adds it anew and one close should log one event.
    _interstitial->Closed.Remove(this, &AdsManager::InterstitialShownSuccess);
    LogInterstitialShown();
}

void AdsManager::HideInterstitialAd() {
    Time::SetScale(1.0f);
    _interstitialAdGO->SetActive(false);
}

// This manager never starts the analytics platform, so the second service takes nothing from it.
void AdsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
    // Full affects the debug line alone, where even an empty value gets its colon; the service
    // receives the same data either way.
    AnalyticsReport{eventName, eventData, AnalyticsReport::Summary::Full}.LogFirstServiceEvent();
}

}  // namespace game
