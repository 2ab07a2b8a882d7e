/*
 * Fetches the remote values once, in a routine that the constructor starts, and lets callers wait
 * for the events text. They wait on a flag that tells only that the attempt is over, not that it
 * succeeded.
 */
#include "game/services/legacy/LegacyRemoteConfigManager.h"

#include "engine/async/Routines.h"
#include "engine/online/Online.h"

namespace game {

LegacyRemoteConfigManager::LegacyRemoteConfigManager() {
    StartRoutine(*this, StartAsync());
}

Task<> LegacyRemoteConfigManager::StartAsync() {
    try {
        if (RemoteValues::CheckConnection()) co_await Fetch();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Reached when offline, without a platform and after an exception too; otherwise waiters in
    // LoadEventsData would never go on.
    _dataFetched = true;
}

Task<> LegacyRemoteConfigManager::Fetch() {
    AnalyticsApp* app = co_await RemoteValues::InitializeAnalyticsAsync();
    if (app == nullptr) co_return;
    // Defaults go in before the fetch, so that a key the server does not set still has a value.
    Json defaults = Json::Object();
    defaults.Set(RemoteValues::AD_DISPLAY_FREQUENCY_ID, _remote.adFrequency);
    defaults.Set(RemoteValues::EVENTS_ID, "");
    co_await app->remoteConfig.SetDefaults(defaults);
    co_await app->remoteConfig.Fetch();
    co_await _remote.FetchComplete(app);
}

Task<std::string> LegacyRemoteConfigManager::LoadEventsData() {
    const Ref<LegacyRemoteConfigManager> self = this;  // the routine belongs to the caller
    co_await WaitUntil([self] { return self->_dataFetched; });
    co_return _remote.eventsJsonData;
}

}  // namespace game
