/*
 * Lets content initialise the ad service and present an interstitial through two operations, and
 * offers the component through a static reference. The class calls neither operation by itself.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/online/Interstitial.h"
#include "game/core/Prelude.h"

namespace game {

/// A bare interstitial for content to call. No shipped scene uses it.
class AdShow : public Component {
public:
    static inline Ref<AdShow> Instance;

    static void Describe(Fields<AdShow>& fields) {
        fields.Setting("interstitial", &AdShow::_interstitial);
        fields.Setting("managerAdObject", &AdShow::_managerAdObject);
        fields.Operation("InitializeAds", &AdShow::InitializeAds);
        fields.Operation("ShowInterstitialAd", &AdShow::ShowInterstitialAd);
    }

    void InitializeAds() { _managerAdObject->Initialize(); }
    void ShowInterstitialAd() { _interstitial->Present(); }

private:
    // The operations use both references without a check, so content that lacks either is refused
    // here.
    void OnValidate() override {
        if (!_interstitial || !_managerAdObject) throw ContentError("needs an interstitial and a managerAdObject");
    }
    // A component that wakes later takes the place of an earlier one.
    void Awake() override { Instance = this; }

    Ref<Interstitial> _interstitial;
    Ref<AdsService> _managerAdObject;
};

}  // namespace game
