#pragma once

#include <optional>

#include "game/events/IEventsManager.h"
#include "game/services/AnalyticsManager.h"

namespace game {

/// Loads the list of events once a run, when start-up has finished trying to fetch it.
class EventsManager : public IEventsManager {
public:
    explicit EventsManager(AnalyticsManager& analyticsManager);

    const EventSO* GetEvent(const std::string& eventId) const override;
    void GetLoadedEvents(IEventsListener& listener) override;
    void UnSubscribeEventLoading(IEventsListener& listener) override;
    EventEntry GetFirstEvent() const override;

private:
    Task<> InitializeEvents();
    void LoadEvents(const std::string& text);
    const LoadedEvents* Loaded() const { return _loadedEvents ? &*_loadedEvents : nullptr; }

    Ref<AnalyticsManager> _analyticsManager;
    std::optional<LoadedEvents> _loadedEvents;
    Event<const LoadedEvents*> _eventsLoaded;
    bool _loadingEnded = false;
};

}  // namespace game
