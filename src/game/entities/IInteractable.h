/*
 * Declares the calls through which actions and input reach an entity, so that callers such as
 * ItemActionsManager need not know its class.
 */
#pragma once

#include "game/entities/DragInfo.h"

namespace game {

class InteractionManager;

/// What the player can do to one entity.
class IInteractable {
public:
    virtual void ToggleStretch() = 0;
    virtual void ToggleActivateEvent() = 0;
    virtual void ToggleFreezeEvent() = 0;
    virtual void FlipEvent() = 0;
    virtual void DeleteEvent() = 0;
    virtual void StartDragEvent(const DragInfo& dragInfo) = 0;
    virtual void EndDragEvent() = 0;
    virtual void SelectEvent(InteractionManager& interactionManager) = 0;
    virtual void UnselectEvent() = 0;

protected:
    // Protected, so nobody can delete an entity's component through this interface.
    ~IInteractable() = default;
};

}  // namespace game
