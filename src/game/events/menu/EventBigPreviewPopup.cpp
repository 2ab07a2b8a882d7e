/*
 * Fills the popup from one event, shows it and passes a start request on to that event. Enable has
 * to come first, since it sets the event that StartEvent reads. DisablePopup hides the object and
 * tells the subscribers.
 */
#include "game/events/menu/EventBigPreviewPopup.h"

#include "game/core/NeededSettings.h"
#include "game/events/EventUIDataSO.h"

namespace game {

void EventBigPreviewPopup::Describe(Fields<EventBigPreviewPopup>& fields) {
    fields.Setting("eventNameText", &EventBigPreviewPopup::_eventNameText);
    fields.Setting("eventSprite", &EventBigPreviewPopup::_eventSprite);
    fields.Setting("description1Text", &EventBigPreviewPopup::_description1Text);
    fields.Setting("description2Text", &EventBigPreviewPopup::_description2Text);
    fields.State("eventData", &EventBigPreviewPopup::_eventData);
    fields.Operation("StartEvent", &EventBigPreviewPopup::StartEvent);
    fields.Operation("DisablePopup", &EventBigPreviewPopup::DisablePopup);
}

void EventBigPreviewPopup::OnValidate() {
    RequireSettings({{"eventNameText", _eventNameText},
                     {"eventSprite", _eventSprite},
                     {"description1Text", _description1Text},
                     {"description2Text", _description2Text}});
}

void EventBigPreviewPopup::Enable(const EventSO& eventData) {
    _eventData = &eventData;
    // The texts and the picture are set before the object is activated, so it does not appear with
    // the previous event's content.
    _eventNameText->SetText(eventData.ItemName());
    _eventSprite->SetSprite(eventData.EventUIData().EventSprite());
    _description1Text->SetText(eventData.EventUIData().Description1());
    _description2Text->SetText(eventData.EventUIData().Description2());
    GetGameObject().SetActive(true);
}

void EventBigPreviewPopup::StartEvent() const {
    // The event is null until the first Enable, and closing the popup does not clear it.
    if (_eventData != nullptr) _eventData->StartEvent();
}

void EventBigPreviewPopup::DisablePopup() {
    GetGameObject().SetActive(false);
    // Raised after hiding, so subscribers find the popup already inactive.
    OnClosePopup.Raise();
}

}  // namespace game
