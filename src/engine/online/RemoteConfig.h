#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Json.h"
#include "engine/content/Range.h"

namespace engine {

enum class FetchStatus : uint8_t { Pending, Success, Failure };

constexpr auto NamesOf(FetchStatus /*type*/) {
    return std::array{"Pending", "Success", "Failure"};
}

/// Values that are set from afar: a JSON object that is fetched and then activated, over a set of defaults.
class RemoteConfig {
public:
    using Download = std::function<Task<std::string>()>;

    struct Info {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        double fetchTime = 0.0;  // real seconds since the start
    };

    explicit RemoteConfig(Download download) : _download(std::move(download)) {}

    Task<> SetDefaults(Json defaults);

    /// Never uses a cache. Fails when no answer can be had; an answer that is no JSON object only sets the status.
    Task<> Fetch();
    Task<> Activate();
    const Info& GetInfo() const { return _info; }

    /// A value that is not a text is given as JSON text; a missing one is empty.
    std::string GetString(std::string_view key) const;

    /// An active value that is not a number in `domain` gives way to the default, with a warning that names the key.
    double GetDouble(std::string_view key, const Range& domain = {}) const;

private:
    Download _download;
    Info _info;
    Json _defaults;
    Json _fetched;
    Json _active;
};

}  // namespace engine
