#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "game/core/Prelude.h"

namespace game {

class EventUIDataSO;

/// One special event that the game ships. It is offered when the remote list names its id.
class EventSO : public Asset {
public:
    static void Describe(Fields<EventSO>& fields);

    /// The save store's key for the event's completion flag.
    const std::string& CompletedSaveStr() const { return _completedSaveStr; }
    const EventUIDataSO& EventUIData() const { return *_eventUIData; }
    const std::string& ItemName() const { return _itemName; }

    virtual void StartEvent() const = 0;

protected:
    void OnValidate() override;

private:
    std::string _completedSaveStr;
    const EventUIDataSO* _eventUIData = nullptr;
    std::string _itemName;
};

}  // namespace game
