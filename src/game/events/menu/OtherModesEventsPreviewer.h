#pragma once

#include "game/events/menu/EventCardUIController.h"
#include "game/events/menu/EventMenuPanelBase.h"

namespace game {

/// Shows the first loaded event as a single card in a mode's scene.
class OtherModesEventsPreviewer : public EventMenuPanelBase {
public:
    void PopulateEventsUI(const LoadedEvents* /*events*/) override {
        const EventEntry entry = GetEventsManager().GetFirstEvent();
        if (!entry.ItemId.empty()) _eventShown = CreateCard(entry);
    }

private:
    Ref<EventCardUIController> _eventShown;
};

}  // namespace game
