/*
 * Connects a panel to the events manager and builds its cards. Inject resolves the manager, and
 * Init asks it for the events, which reach the derived class through PopulateEventsUI. OnDestroy
 * withdraws the request, so a late answer does not reach a destroyed panel.
 */
#include "game/events/menu/EventMenuPanelBase.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/NeededSettings.h"
#include "game/events/menu/EventBigPreviewPopup.h"
#include "game/events/menu/EventCardUIController.h"

namespace game {

void EventMenuPanelBase::Describe(Fields<EventMenuPanelBase>& fields) {
    fields.Setting("eventPopup", &EventMenuPanelBase::_eventPopup);
    fields.Setting("cardTemplate", &EventMenuPanelBase::_cardTemplate);
    fields.Setting("eventsHolder", &EventMenuPanelBase::_eventsHolder);
}

void EventMenuPanelBase::OnValidate() {
    RequireSettings({{"eventPopup", _eventPopup}, {"cardTemplate", _cardTemplate}, {"eventsHolder", _eventsHolder}});
}

void EventMenuPanelBase::Inject(Container& container) {
    Init(container.Resolve<IEventsManager>());
}

void EventMenuPanelBase::Init(IEventsManager& eventsManager) {
    // Stored before the request, because the manager may answer inside that call and the derived
    // panels then need it to make cards.
    _eventsManager = &eventsManager;
    eventsManager.GetLoadedEvents(*this);
}

void EventMenuPanelBase::OnDestroy() {
    // The manager is unset if the panel is destroyed before it was injected.
    if (_eventsManager) _eventsManager->UnSubscribeEventLoading(*this);
}

EventCardUIController* EventMenuPanelBase::CreateCard(const EventEntry& entry) {
    const EventSO* eventData = _eventsManager->GetEvent(entry.ItemId);
    if (eventData == nullptr) {
        Log::Error("Event Data is null!");
        return nullptr;
    }
    EventCardUIController& card = Instantiate(_cardTemplate, {.parent = _eventsHolder.Get()});
    card.Init(*this, *eventData, entry);
    return &card;
}

}  // namespace game
