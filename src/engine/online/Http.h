#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {

/// One blocking request, for a worker thread. Certificates are checked.
struct HttpRequest {
    static constexpr size_t kSizeLimit = size_t{256} * 1024;

    std::string url;
    std::chrono::milliseconds timeLimit;
    std::optional<std::string> postedJson = std::nullopt;  // a plain request may also name a file

    /// The answer's body, or the text of a regular file on this machine; either at most `kSizeLimit` bytes. Throws
    /// `std::runtime_error` with the reason for anything but a success.
    std::string Perform(const std::stop_token& stop) const;
};

/// Whether requests can be made at all on this machine.
bool IsHttpAvailable();
bool IsWebAddress(const std::string& url);

}  // namespace engine
