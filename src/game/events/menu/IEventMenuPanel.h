#pragma once

namespace game {

class EventBigPreviewPopup;
class IEventsManager;

/// The panel of a scene that shows event cards.
class IEventMenuPanel {
public:
    virtual ~IEventMenuPanel() = default;
    virtual EventBigPreviewPopup& GetEventPopup() const = 0;
    virtual IEventsManager& GetEventsManager() const = 0;
};

}  // namespace game
