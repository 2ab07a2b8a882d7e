#pragma once

#include <string>
#include <vector>

#include "game/events/EventSO.h"

namespace game {

/// One object of the remote list. The entry without an id stands for no event.
struct EventEntry {
    std::string ItemId;
};

/// In the order of the remote list.
using LoadedEvents = std::vector<EventEntry>;

/// Someone who has asked for the events on offer.
class IEventsListener {
public:
    virtual ~IEventsListener() = default;

    /// `events` is null when no list could be loaded.
    virtual void PopulateEventsUI(const LoadedEvents* events) = 0;
};

/// Knows which special events are on offer.
class IEventsManager : public Object {
public:
    /// Null when the game ships no event of that id.
    virtual const EventSO* GetEvent(const std::string& eventId) const = 0;

    /// Answers at once if loading has ended, and otherwise when it ends, once however often it was asked.
    virtual void GetLoadedEvents(IEventsListener& listener) = 0;
    virtual void UnSubscribeEventLoading(IEventsListener& listener) = 0;
    virtual EventEntry GetFirstEvent() const = 0;
};

}  // namespace game
