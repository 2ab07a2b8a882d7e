#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/System.h"
#include "engine/online/Analytics.h"
#include "engine/online/OnlineOptions.h"
#include "engine/online/RemoteConfig.h"
#include "engine/online/Worker.h"

namespace engine {

enum class DependencyStatus : uint8_t { Available, UnavailableNetworkLibrary, UnavailableInvalidAddress };

constexpr auto NamesOf(DependencyStatus /*type*/) {
    return std::array{"Available", "UnavailableNetworkLibrary", "UnavailableInvalidAddress"};
}

/// The platform that the second analytics service and the remote values run on. Usable once its check has passed.
struct AnalyticsApp {
    std::unique_ptr<IAnalyticsService> analytics;
    RemoteConfig remoteConfig;
};

/// Analytics, remote values and links. No frame waits for any of it, and neither does quitting.
class Online : public System<Online> {
public:
    Online(OnlineOptions options, const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder);

    static bool IsReachable() { return !Get()._options.offline; }

    /// Null when there is no data folder to write to.
    static IAnalyticsService* FirstAnalytics() { return Get()._firstAnalytics.get(); }
    static AnalyticsApp& DefaultApp() { return Get()._app; }

    /// Checks on a worker thread that the platform can start, and calls `continuation` there.
    static Task<> CheckDependencies(std::function<void(DependencyStatus)> continuation);

    static void OpenUrl(const std::string& url);

    /// For a simulated clock, which would outrun the threads: lets local work finish and gives requests `seconds`.
    void KeepPace(double seconds);

private:
    OnlineOptions _options;
    Worker _localWork;
    Worker _fetches;
    Worker _posts;
    std::unique_ptr<IAnalyticsService> _firstAnalytics;
    AnalyticsApp _app;
};

}  // namespace engine
