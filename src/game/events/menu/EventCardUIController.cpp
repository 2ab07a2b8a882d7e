/*
 * Fills a card from an event and connects it to its panel's popup. Init has to run before a click,
 * because OnClick uses the panel and the event without a check. A click opens the popup and
 * subscribes to its closing, and the closing ends that subscription. StartEvent bypasses the
 * popup.
 */
#include "game/events/menu/EventCardUIController.h"

#include "game/core/NeededSettings.h"
#include "game/events/BreathingScaleAnimation.h"
#include "game/events/EventUIDataSO.h"
#include "game/events/menu/EventBigPreviewPopup.h"

namespace game {

void EventCardUIController::Describe(Fields<EventCardUIController>& fields) {
    fields.Setting("eventImage", &EventCardUIController::_eventImage);
    fields.Setting("nameText", &EventCardUIController::_nameText);
    fields.Setting("statusText", &EventCardUIController::_statusText);
    fields.State("eventData", &EventCardUIController::_eventData);
    fields.Operation("OnClick", &EventCardUIController::OnClick);
    fields.Operation("StartEvent", &EventCardUIController::StartEvent);
}

void EventCardUIController::OnValidate() {
    RequireSettings({{"eventImage", _eventImage}, {"nameText", _nameText}, {"statusText", _statusText}});
}

void EventCardUIController::Init(IEventMenuPanel& panelUIController, const EventSO& eventData,
                                 const EventEntry& entry) {
    _eventData = &eventData;
    _panelUIController = &panelUIController;
    GetGameObject().SetName(entry.ItemId);
    _nameText->SetText(eventData.ItemName());
    _eventImage->SetSprite(eventData.EventUIData().EventSprite());
    _statusText->SetText("Play");
    // One template serves every event, so its pulse learns here which one it stands for.
    if (auto* pulse = GetComponent<BreathingScaleAnimation>()) pulse->SetEventData(eventData);
}

void EventCardUIController::OnClick() {
    // The popup belongs to the panel and is shared by its cards, so Enable replaces the event it
    // held before.
    EventBigPreviewPopup& popup = _panelUIController->GetEventPopup();
    popup.Enable(*_eventData);
    popup.OnClosePopup.Add(this, &EventCardUIController::BigPreviewClosed);
}

void EventCardUIController::BigPreviewClosed() {
    // Without this, the card would still be called when the popup is closed after showing another
    // card's event.
    _panelUIController->GetEventPopup().OnClosePopup.Remove(this, &EventCardUIController::BigPreviewClosed);
}

void EventCardUIController::StartEvent() const {
    // Does nothing on a card that has not been through Init.
    if (_eventData != nullptr) _eventData->StartEvent();
}

}  // namespace game
