/*
 * Ties an event's setting names to its fields and rejects one without UI data or a save key, while
 * an empty item name passes.
 */
#include "game/events/EventSO.h"

#include "game/events/EventUIDataSO.h"

namespace game {

void EventSO::Describe(Fields<EventSO>& fields) {
    fields.Setting("completedSaveStr", &EventSO::_completedSaveStr);
    fields.Setting("eventUIData", &EventSO::_eventUIData);
    fields.Setting("itemName", &EventSO::_itemName);
}

void EventSO::OnValidate() {
    if (_eventUIData == nullptr) throw ContentError("an event needs its \"eventUIData\"");
    if (_completedSaveStr.empty()) throw ContentError("an event needs its \"completedSaveStr\"");
}

}  // namespace game
