#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/content/Range.h"
#include "game/core/Prelude.h"

namespace engine {
struct AnalyticsApp;
}

namespace game {

/// The game's two remote values, and the start-up steps that the present manager and the older one share.
struct RemoteValues {
    static constexpr const char* AD_DISPLAY_FREQUENCY_ID = "interstitial_ad_frequency";
    /// Seconds. A longer interval than a day is taken for a mistake, as no stay in the sandbox lasts that long.
    static constexpr Range kAdFrequencies = Range::Above(0.0, 24 * 60 * 60);
    /// A list of objects that each name an event by a text "ItemId", or the JSON text of such a list. The events
    /// manager logs anything else as an error and then offers no events.
    static constexpr const char* EVENTS_ID = "events_data";

    /// Logs an error when the network cannot be reached.
    static bool CheckConnection();

    /// Gives the platform's application, or null when it is unavailable.
    static Task<AnalyticsApp*> InitializeAnalyticsAsync();

    /// Activates what was fetched and takes both values. Never fails: trouble is logged and the values stay.
    Task<> FetchComplete(AnalyticsApp* app);

    float adFrequency = 120.0f;  // seconds of real time
    std::string eventsJsonData;
};

}  // namespace game
