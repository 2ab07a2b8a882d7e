#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Storage.h"

namespace engine {

/// Whole numbers kept from run to run. A change is safe from a crash once `Save` has returned.
class Preferences {
public:
    /// `fallback` stands in for a missing value and for one that is not a 32-bit whole number.
    static int GetInt(const std::string& key, int fallback = 0) {
        const Json value = Storage::Get().Read(kSection, key);
        try {
            return value.IsNull() ? fallback : value.AsInt();
        } catch (const ContentError& error) {
            Log::Warning("A saved value is ignored: {}", error.what());
            return fallback;
        }
    }

    static void SetInt(const std::string& key, int value) { Storage::Get().Write(kSection, key, value); }
    static void Save() { Storage::Get().Flush(); }

private:
    static constexpr const char* kSection = "preferences";
};

}  // namespace engine
