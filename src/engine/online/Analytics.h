#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/online/Http.h"
#include "engine/online/Worker.h"

namespace engine {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// Takes named events. Each is written as one JSON object: {"event": name, "parameters": {key: value}}.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Report(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Appends a line for each event. A full file loses its older half.
class FileAnalytics : public IAnalyticsService {
public:
    static constexpr size_t kSizeLimit = size_t{256} * 1024;

    explicit FileAnalytics(std::filesystem::path file) : _file(std::move(file)) {}
    void Report(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void DropOlderHalf(uintmax_t size) const;

    std::filesystem::path _file;
    bool _warned = false;
};

/// Posts each event from a worker thread. Events are dropped while too many are waiting.
class PostedAnalytics : public IAnalyticsService {
public:
    PostedAnalytics(HttpRequest request, Worker& worker) : _request(std::move(request)), _worker(worker) {}
    void Report(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    HttpRequest _request;
    Worker& _worker;
};

}  // namespace engine
