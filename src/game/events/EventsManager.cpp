/*
 * Fetches the remote list of events, keeps the entries that have a local asset and hands the
 * result to listeners. The constructor starts the fetch, and its end, good or bad, sets a flag and
 * raises the event. Listeners that ask before then wait on that event, and later ones are answered
 * inside their own call.
 */
#include "game/events/EventsManager.h"

#include <set>

#include "engine/async/Routines.h"
#include "engine/content/Library.h"

namespace game {
namespace {

LoadedEvents ReadEntries(const std::string& text) {
    const Json list = Json::Parse(text, RemoteValues::EVENTS_ID);
    LoadedEvents entries;
    std::set<std::string> seen;
    for (const Json& item : list.Items()) {
        const Json& id = item.At("ItemId");
        if (!seen.insert(id.AsString()).second) id.Fail("this id is listed twice");
        entries.push_back({id.AsString()});
    }
    return entries;
}

}  // namespace

EventsManager::EventsManager(AnalyticsManager& analyticsManager) : _analyticsManager(analyticsManager) {
    Log::Debug("Events system creation called");
    StartRoutine(*this, InitializeEvents());
}

Task<> EventsManager::InitializeEvents() {
    try {
        const std::string text = co_await _analyticsManager->LoadEventsData();
        if (!text.empty()) LoadEvents(text);
    } catch (const std::exception& error) {
        // The error stops here so that the lines below still run and waiting listeners get their
        // answer.
        Log::Error("{}", error.what());
    }
    // Set before the event is raised, so a listener that asks again from its callback is answered
    // directly.
    _loadingEnded = true;
    _eventsLoaded.Raise(Loaded());
}

void EventsManager::LoadEvents(const std::string& text) {
    // Parsing comes before the list is created, so an exception here leaves it unset and listeners
    // get null, not an empty list.
    const LoadedEvents entries = ReadEntries(text);
    _loadedEvents.emplace();
    for (const EventEntry& entry : entries) {
        if (GetEvent(entry.ItemId) != nullptr) {
            _loadedEvents->push_back(entry);
        } else {
            Log::Warning("Event {} loaded from remote cant be found in local", entry.ItemId);
        }
    }
}

const EventSO* EventsManager::GetEvent(const std::string& eventId) const {
    return Content::Library().Find<EventSO>("events/" + eventId);
}

void EventsManager::GetLoadedEvents(IEventsListener& listener) {
    if (_loadingEnded) {
        listener.PopulateEventsUI(Loaded());
        return;
    }
    // Removing first keeps a listener that asks twice from being called twice.
    UnSubscribeEventLoading(listener);
    _eventsLoaded.Add(&listener, &IEventsListener::PopulateEventsUI);
}

void EventsManager::UnSubscribeEventLoading(IEventsListener& listener) {
    _eventsLoaded.Remove(&listener, &IEventsListener::PopulateEventsUI);
}

EventEntry EventsManager::GetFirstEvent() const {
    return _loadedEvents && !_loadedEvents->empty() ? _loadedEvents->front() : EventEntry{};
}

}  // namespace game
