#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/IEventsManager.h"
#include "game/events/menu/IEventMenuPanel.h"

namespace game {

/// One event's card. It takes the event's id as its name, and a click opens the big preview.
class EventCardUIController : public Component {
public:
    static void Describe(Fields<EventCardUIController>& fields);

    void Init(IEventMenuPanel& panelUIController, const EventSO& eventData, const EventEntry& entry);
    void OnClick();
    void StartEvent() const;

private:
    void OnValidate() override;
    void BigPreviewClosed();

    Ref<Image> _eventImage;
    Ref<Text> _nameText;
    Ref<Text> _statusText;
    const EventSO* _eventData = nullptr;
    Ref<IEventMenuPanel> _panelUIController;
};

}  // namespace game
