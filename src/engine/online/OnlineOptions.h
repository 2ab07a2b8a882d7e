#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

/// With the defaults everything runs on this machine and nothing leaves it.
struct OnlineOptions {
    bool offline = false;
    std::string remoteConfigUrl;  // empty for the file shipped in the content
    std::string analyticsUrl;     // empty for a file in the data folder
    std::chrono::milliseconds timeLimit{5000};
    std::function<void(const std::string& url)> openUrl;  // if empty, links are only logged
};

}  // namespace engine
