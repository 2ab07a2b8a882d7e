#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/EventSO.h"

namespace game {

/// Shows one event's name, picture and descriptions, with a button that starts it.
class EventBigPreviewPopup : public Component {
public:
    static void Describe(Fields<EventBigPreviewPopup>& fields);

    void Enable(const EventSO& eventData);
    void StartEvent() const;
    void DisablePopup();

    Event<> OnClosePopup;

private:
    void OnValidate() override;
    void OnDestroy() override { OnClosePopup.Clear(); }

    Ref<Text> _eventNameText;
    Ref<Image> _eventSprite;
    Ref<Text> _description1Text;
    Ref<Text> _description2Text;
    const EventSO* _eventData = nullptr;
};

}  // namespace game
