#pragma once

#include "engine/ui/Text.h"
#include "game/events/menu/EventMenuPanelBase.h"
#include "game/events/menu/EventsMenuUIController.h"

namespace game {

/// The main menu's list: one card for each loaded event.
class EventsPanelUIController : public EventMenuPanelBase {
public:
    static void Describe(Fields<EventsPanelUIController>& fields);

    void PopulateEventsUI(const LoadedEvents* events) override;
    EventsMenuUIController& GetUIController() const { return *_uiController; }

private:
    void OnValidate() override;

    Ref<Text> _loadingText;
    Ref<EventsMenuUIController> _uiController;
};

}  // namespace game
