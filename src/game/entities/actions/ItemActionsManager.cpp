/*
 * Routes an item action to the selected entity through its IInteractable component. With no
 * selection, or an entity without that component, the action is ignored. Four actions are plain
 * calls, while deletion also involves listeners, the game object and the selection.
 */
#include "game/entities/actions/ItemActionsManager.h"

#include "game/entities/IInteractable.h"

namespace game {

void ItemActionsManager::PerformAction(ItemActionType actionType) {
    SpawnableEntity* entity = _selectionManager->SelectedEntity();
    IInteractable* interactable = entity != nullptr ? entity->GetComponent<IInteractable>() : nullptr;
    if (interactable == nullptr) return;

    switch (actionType) {
        case ItemActionType::ToggleActivate:
            interactable->ToggleActivateEvent();
            return;
        case ItemActionType::Freeze:
            interactable->ToggleFreezeEvent();
            return;
        case ItemActionType::Flip:
            interactable->FlipEvent();
            return;
        case ItemActionType::ToggleStretch:
            interactable->ToggleStretch();
            return;
        case ItemActionType::Delete:
            Delete(*entity, *interactable);
            return;
    }
    throw ArgumentOutOfRange("actionType", static_cast<int>(actionType));
}

void ItemActionsManager::Delete(SpawnableEntity& entity, IInteractable& interactable) {
    // Listeners come first, while the entity is still whole and can be read. The selection is
    // dropped last, once the entity has been told and its object destroyed.
    OnDelete.Raise(entity);
    interactable.DeleteEvent();
    Destroy(entity.GetGameObject());
    _selectionManager->UnSelectObjectInScene();
}

}  // namespace game
