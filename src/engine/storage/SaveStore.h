#pragma once

#include <string>

#include "engine/storage/Storage.h"

namespace engine {

/// Flags kept from run to run, each saved as it is set.
class SaveStore {
public:
    /// False when the flag was never saved.
    static bool LoadFlag(const std::string& key) {
        const Json value = Storage::Get().Read(kSection, key);
        return value.IsBool() && value.AsBool();
    }

    /// Preferences that were changed but not yet saved are saved in the same transaction.
    static void SaveFlag(const std::string& key, bool value) {
        Storage::Get().Write(kSection, key, value);
        Storage::Get().Flush();
    }

private:
    static constexpr const char* kSection = "store";
};

}  // namespace engine
