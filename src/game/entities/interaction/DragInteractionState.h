#pragma once

#include "game/entities/DragInfo.h"
#include "game/entities/interaction/IInteractionState.h"

namespace game {

class EntityInteractionController;
class InteractionManager;

/// The finger holds the selected entity, which moves itself once it has been handed the drag.
class DragInteractionState final : public IInteractionState {
public:
    /// The manager owns its states.
    explicit DragInteractionState(InteractionManager& interactionManager) : _interactionManager(interactionManager) {}

    void EnterState() override;
    void LeaveState() override;
    void PhysicsStep() override {}

private:
    InteractionManager& _interactionManager;
    Ref<EntityInteractionController> _selectedInteractivable;
    bool _firstDrag = false;  // has begun
};

}  // namespace game
