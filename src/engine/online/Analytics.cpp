/*
 * Writes events as JSON, either as lines of a size-limited file or as posts from a worker thread.
 * A file error is logged once and the event dropped; a failed post is logged each time, unless the
 * worker is stopping.
 */
#include "engine/online/Analytics.h"

#include <fstream>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/TextFile.h"

namespace engine {
namespace {

std::string EventText(const std::string& name, const AnalyticsParameters& parameters) {
    Json event = Json::Object();
    event.Set("event", name);
    if (!parameters.empty()) event.Set("parameters", Json::Object());
    for (const auto& [key, value] : parameters) event.Find("parameters")->Set(key, value);
    return event.ToText();
}

}  // namespace

void FileAnalytics::Report(const std::string& name, const AnalyticsParameters& parameters) {
    const std::string line = EventText(name, parameters) + "\n";
    try {
        // The size of anything but a regular file is an error, which also keeps a pipe from holding up the write.
        const uintmax_t size = std::filesystem::exists(_file) ? std::filesystem::file_size(_file) : 0;
        // Checked before appending, so the new line is counted in the limit.
        if (size + line.size() > kSizeLimit) DropOlderHalf(size);
        WriteTextFile(_file, line, std::ios::app);
    } catch (const std::runtime_error& error) {
        if (!std::exchange(_warned, true)) Log::Warning("Analytics events are dropped: {}", error.what());
    }
}

void FileAnalytics::DropOlderHalf(uintmax_t size) const {
    // A file beyond the limit is begun afresh rather than read.
    const std::string text = size <= kSizeLimit ? ReadTextFile(_file, kSizeLimit) : "";
    // The search starts 131072 bytes before the end, and the cut falls after the next line break,
    // so that no event is kept in part.
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kSizeLimit / 2));
    WriteTextFile(_file, lineEnd != std::string::npos ? text.substr(lineEnd + 1) : "");
}

void PostedAnalytics::Report(const std::string& name, const AnalyticsParameters& parameters) {
    constexpr size_t kMostWaiting = 100;
    // With 100 posts unfinished, new events are dropped, so a slow connection cannot pile them up.
    if (_worker.Unfinished() >= kMostWaiting) return;
    HttpRequest request = _request;
    request.postedJson = EventText(name, parameters);
    // The task outlives this call, so it holds its own copies of the request and name.
    _worker.Post([request, name](const std::stop_token& stop) {
        try {
            request.Perform(stop);
        } catch (const std::exception& error) {
            if (!stop.stop_requested())
                Log::Warning("The analytics event {} was not delivered: {}", name, error.what());
        }
    });
}

}  // namespace engine
