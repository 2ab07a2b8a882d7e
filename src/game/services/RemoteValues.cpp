/*
 * Carries the start-up steps behind the remote values: test the network, start the analytics
 * platform, then activate the fetched data and copy it into the fields. The last step needs the
 * application that the second one gives, so callers must keep that order. An unavailable platform
 * or an unsuccessful fetch is logged and leaves the fields as they were.
 */
#include "game/services/RemoteValues.h"

#include <memory>

#include "engine/content/Codec.h"
#include "engine/online/CrashReporter.h"
#include "engine/online/Online.h"

namespace game {

bool RemoteValues::CheckConnection() {
    if (!Online::IsReachable()) Log::Error("No internet connection available");
    return Online::IsReachable();
}

Task<AnalyticsApp*> RemoteValues::InitializeAnalyticsAsync() {
    // Shared with the worker thread, which may outlive this routine when the game quits.
    const auto app = std::make_shared<AnalyticsApp*>(nullptr);
    // The default application is looked up here, before the check begins, and reaches the result
    // only with the status Available; otherwise the slot stays null.
    co_await Online::CheckDependencies([app, defaultApp = &Online::DefaultApp()](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("The analytics platform cannot start: {}", NameOf(status));
            return;
        }
        *app = defaultApp;
        CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
        Log::Debug("The dependency check completed with status {}.", NameOf(status));
        Log::Debug("Analytics initialisation finished.");
    });
    co_return *app;
}

// The application must not be null, as it is used before the try block begins.
Task<> RemoteValues::FetchComplete(AnalyticsApp* app) {
    RemoteConfig& config = app->remoteConfig;
    try {
        const RemoteConfig::Info info = config.GetInfo();
        if (info.lastFetchStatus != FetchStatus::Success) {
            Log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", NameOf(info.lastFetchStatus));
            co_return;
        }
        // Activation has to precede the reads, which would otherwise miss the newly fetched
        // values.
        co_await config.Activate();
        Log::Debug("Remote data loaded and ready for use. Last fetch time {}.", info.fetchTime);
        eventsJsonData = config.GetString(EVENTS_ID);
        adFrequency = static_cast<float>(config.GetDouble(AD_DISPLAY_FREQUENCY_ID, kAdFrequencies));
    } catch (const std::exception& error) {
        Log::Error("Failed to complete fetch: {}", error.what());
    }
}

}  // namespace game
