/*
 * Keeps three layers of values: defaults, the last good download, and the active set that the
 * getters read. `Fetch` fills the second, and only `Activate` makes it visible, so values do not
 * change under a reader when a download arrives.
 */
#include "engine/online/RemoteConfig.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

Task<> RemoteConfig::SetDefaults(Json defaults) {
    _defaults = std::move(defaults);
    co_return;
}

Task<> RemoteConfig::Fetch() {
    // Set before the wait, so that the status is already right if the download throws.
    _info.lastFetchStatus = FetchStatus::Failure;
    const std::string text = co_await _download();
    try {
        Json values = Json::Parse(text, "remote values");
        if (!values.IsObject()) values.Fail("expected an object");
        // Reached only by a valid object, so a bad answer leaves the earlier download in place.
        _fetched = std::move(values);
        _info = {FetchStatus::Success, Time::RealNow()};
    } catch (const ContentError& error) {
        Log::Warning("{}", error.what());
    }
}

Task<> RemoteConfig::Activate() {
    // Copies rather than moves, so activating again without a new fetch keeps the same values.
    _active = _fetched;
    co_return;
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const Json* value = _active.Find(key) != nullptr ? _active.Find(key) : _defaults.Find(key);
    if (value == nullptr) return "";
    return value->IsString() ? value->AsString() : value->ToText();
}

double RemoteConfig::GetDouble(std::string_view key, const Range& domain) const {
    if (const Json* value = _active.Find(key)) {
        // A value outside `domain` is passed over rather than clamped to it.
        if (value->IsNumber() && domain.Contains(value->AsDouble())) return value->AsDouble();
        Log::Warning("The remote value {} is not a number {}, so its default holds.", key, domain.Describe());
    }
    const Json* fallback = _defaults.Find(key);
    // The default is returned without a look at `domain`, and a key without one gives 0.
    return fallback != nullptr ? fallback->AsDouble() : 0.0;
}

}  // namespace engine
