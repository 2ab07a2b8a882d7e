#pragma once

#include <string>

#include "engine/online/Analytics.h"
#include "game/core/Prelude.h"

namespace engine {
struct AnalyticsApp;
}

namespace game {

/// One event on its way to the two analytics services.
struct AnalyticsReport {
    /// Whether the debug line shows a parameter with an empty value as its key alone.
    enum class Summary : uint8_t { Short, Full };

    void LogFirstServiceEvent() const;
    /// The second service receives nothing unless its platform has started.
    void LogSecondServiceEvent(AnalyticsApp* app) const;

    std::string eventName;
    AnalyticsParameters eventData;
    Summary summary = Summary::Short;
};

}  // namespace game
