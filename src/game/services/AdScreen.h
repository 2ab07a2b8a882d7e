#pragma once

#include "engine/content/Fields.h"
#include "game/services/AnalyticsManager.h"

namespace game {

/// Lets the coffee-break screen ask for the interstitial.
class AdScreen : public Component {
public:
    static void Describe(Fields<AdScreen>& fields) { fields.Operation("showAd", &AdScreen::showAd); }

    void showAd() { AnalyticsManager::Instance->ShowInterstitialAd(); }
};

}  // namespace game
