#pragma once

#include <string>

#include "game/services/RemoteValues.h"

namespace game {

/// The forerunner of `AnalyticsManager`'s start-up: one fetch of the remote values, without retries. Nothing binds it.
class LegacyRemoteConfigManager : public Object {
public:
    LegacyRemoteConfigManager();

    Task<std::string> LoadEventsData();

private:
    Task<> StartAsync();
    Task<> Fetch();

    RemoteValues _remote;
    bool _dataFetched = false;
};

}  // namespace game
