/*
 * Turns the manager's answer into the menu's list, with the loading text either hidden or reused
 * as the notice that there is nothing to show.
 */
#include "game/events/menu/EventsPanelUIController.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void EventsPanelUIController::Describe(Fields<EventsPanelUIController>& fields) {
    fields.Base<EventMenuPanelBase>();
    fields.Setting("loadingText", &EventsPanelUIController::_loadingText);
    fields.Setting("uiController", &EventsPanelUIController::_uiController);
}

void EventsPanelUIController::OnValidate() {
    // This override replaces the base check, so the popup, template and holder are checked by
    // calling it.
    EventMenuPanelBase::OnValidate();
    RequireSettings({{"loadingText", _loadingText}});
}

void EventsPanelUIController::PopulateEventsUI(const LoadedEvents* events) {
    if (events == nullptr || events->empty()) {
        _loadingText->SetText("No Events Available");
        return;
    }
    _loadingText->GetGameObject().SetActive(false);
    for (const EventEntry& entry : *events) CreateCard(entry);
}

}  // namespace game
