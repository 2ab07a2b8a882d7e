#pragma once

#include "game/entities/actions/ActionTypes.h"
#include "game/entities/actions/IActionsManager.h"
#include "game/entities/interaction/ISelectionManager.h"

namespace game {

class IInteractable;

/// Carries out the actions on the selected entity.
class ItemActionsManager final : public IActionsManager<ItemActionType>, public IDisposable {
public:
    explicit ItemActionsManager(ISelectionManager& selectionManager) : _selectionManager(selectionManager) {}

    void PerformAction(ItemActionType actionType) override;
    void Dispose() override { OnDelete.Clear(); }

    /// Raised with the entity that is about to be deleted.
    Event<SpawnableEntity&> OnDelete;

private:
    void Delete(SpawnableEntity& entity, IInteractable& interactable);

    Ref<ISelectionManager> _selectionManager;
};

}  // namespace game
