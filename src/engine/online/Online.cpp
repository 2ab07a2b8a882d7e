/*
 * Wires analytics, remote values and links to either local files or web addresses, as the options
 * say. The constructor picks the backends and hands them the workers that carry their jobs: one
 * for local work, one for fetches and one for posts, so a slow request of one kind does not hold
 * up the others. The static functions reach the same state through `Get()`.
 */
#include "engine/online/Online.h"

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/online/Http.h"

namespace engine {
namespace {

std::unique_ptr<IAnalyticsService> MakeSecondAnalytics(const OnlineOptions& options,
                                                       const std::filesystem::path& dataFolder, Worker& worker) {
    if (options.analyticsUrl.empty()) return std::make_unique<FileAnalytics>(dataFolder / "analytics-second.jsonl");
    return std::make_unique<PostedAnalytics>(HttpRequest{options.analyticsUrl, options.timeLimit}, worker);
}

// Makes the function that `RemoteConfig` calls for each fetch, so the file or address is read anew
// every time. The workers are captured by reference and must outlive it, while the file path and
// the request are copied into each job.
RemoteConfig::Download MakeDownload(const OnlineOptions& options, const std::filesystem::path& contentFolder,
                                    Worker& localWork, Worker& fetches) {
    if (options.remoteConfigUrl.empty()) {
        return [&localWork, file = contentFolder / "remote" / "values.json"] {
            return localWork.Run(
                [file](const std::stop_token& /*stop*/) { return ReadTextFile(file, HttpRequest::kSizeLimit); });
        };
    }
    return [&fetches, request = HttpRequest{options.remoteConfigUrl, options.timeLimit}] {
        return fetches.Run([request](const std::stop_token& stop) { return request.Perform(stop); });
    };
}

// Works on plain strings, because it runs on a worker thread. An invalid analytics address takes
// precedence over a missing network library.
DependencyStatus Inspect(const std::string& analyticsUrl, const std::string& remoteConfigUrl) {
    if (!analyticsUrl.empty() && !IsWebAddress(analyticsUrl)) return DependencyStatus::UnavailableInvalidAddress;
    // The remote address is not checked for its scheme, since a plain request may also name a
    // file. With both addresses empty the network library is not even initialised.
    const bool needsRequests = !analyticsUrl.empty() || !remoteConfigUrl.empty();
    return needsRequests && !IsHttpAvailable() ? DependencyStatus::UnavailableNetworkLibrary
                                               : DependencyStatus::Available;
}

}  // namespace

// `_app` is built from `_options`, because the parameter has been moved from by then. The workers
// are declared before `_app`, so they exist when references to them are handed out.
Online::Online(OnlineOptions options, const std::filesystem::path& dataFolder,
               const std::filesystem::path& contentFolder)
    : _options(std::move(options)),
      _app{MakeSecondAnalytics(_options, dataFolder, _posts),
           RemoteConfig(MakeDownload(_options, contentFolder, _localWork, _fetches))} {
    // The error code keeps a failure from throwing. The program goes on, and `FirstAnalytics` then
    // returns null.
    std::error_code failure;
    std::filesystem::create_directories(dataFolder, failure);
    if (failure) {
        Log::Warning("The data folder {} cannot be made: {}", dataFolder.string(), failure.message());
    } else {
        _firstAnalytics = std::make_unique<FileAnalytics>(dataFolder / "analytics-first.jsonl");
    }
}

Task<> Online::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
    const OnlineOptions& options = Get()._options;
    // The addresses are copied into the job, which may still be running after this object is gone.
    co_await Get()._localWork.Run([continuation, analyticsUrl = options.analyticsUrl,
                                   remoteConfigUrl = options.remoteConfigUrl](const std::stop_token& /*stop*/) {
        continuation(Inspect(analyticsUrl, remoteConfigUrl));
        // `Run` expects a text from its job; nobody reads this one.
        return std::string();
    });
}

void Online::OpenUrl(const std::string& url) {
    Log::Info("Link: {}", url);
    if (Get()._options.openUrl) Get()._options.openUrl(url);
}

// Each wait ends as soon as its worker is idle. At worst the call takes the time limit plus twice
// `seconds`, as the waits follow one another.
void Online::KeepPace(double seconds) {
    _localWork.WaitUntilIdle(_options.timeLimit);
    _fetches.WaitUntilIdle(std::chrono::duration<double>(seconds));
    _posts.WaitUntilIdle(std::chrono::duration<double>(seconds));
}

}  // namespace engine
