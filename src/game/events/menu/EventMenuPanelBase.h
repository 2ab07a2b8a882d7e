#pragma once

#include "engine/content/Template.h"
#include "engine/inject/Contracts.h"
#include "game/events/IEventsManager.h"
#include "game/events/menu/IEventMenuPanel.h"

namespace game {

class EventCardUIController;

/// What the menu's list and the modes' previewer share: asking for the events, and making a card for one.
class EventMenuPanelBase : public Component, public Injectable, public IEventMenuPanel, public IEventsListener {
public:
    static void Describe(Fields<EventMenuPanelBase>& fields);

    void Inject(Container& container) override;
    void Init(IEventsManager& eventsManager);

    EventBigPreviewPopup& GetEventPopup() const override { return *_eventPopup; }
    IEventsManager& GetEventsManager() const override { return *_eventsManager; }

protected:
    void OnValidate() override;

    /// Null when the event has no asset.
    EventCardUIController* CreateCard(const EventEntry& entry);

private:
    void OnDestroy() override;

    Ref<EventBigPreviewPopup> _eventPopup;
    TemplateOf<EventCardUIController> _cardTemplate;
    Ref<Transform> _eventsHolder;
    Ref<IEventsManager> _eventsManager;
};

}  // namespace game
