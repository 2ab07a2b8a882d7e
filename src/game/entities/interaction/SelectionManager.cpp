/*
 * Holds one selected entity and one chosen inventory item, and reports changes of the entity both
 * to its `IInteractable` and through events. Each selection first undoes the previous one.
 */
#include "game/entities/interaction/SelectionManager.h"

#include "game/entities/IInteractable.h"

namespace game {

SelectionManager::SelectionManager() {
    Scene::Get().Unloaded.Add(this, &SelectionManager::SceneUnloaded);
}

void SelectionManager::Dispose() {
    Scene::Get().Unloaded.RemoveAll(this);
}

void SelectionManager::SelectObjectOnScene(Transform* obj, InteractionManager& interactionManager) {
    // This comes before the lookup, so an object without an entity still clears the old selection,
    // and pressing the selected entity again unselects and reselects it.
    UnSelectObjectInScene();
    SpawnableEntity* entity = obj != nullptr ? obj->GetGameObject().GetComponentInParent<SpawnableEntity>() : nullptr;
    if (entity == nullptr) return;

    _selectedEntity = entity;
    if (entity->IsGhostMode()) {
        UnSelectObjectInScene();
        return;
    }
    if (auto* interactable = entity->GetComponent<IInteractable>()) interactable->SelectEvent(interactionManager);
    OnSelect.Raise(*entity);
}

void SelectionManager::UnSelectObjectInScene() {
    if (auto* interactable = _selectedEntity ? _selectedEntity->GetComponent<IInteractable>() : nullptr) {
        OnUnselect.Raise(*_selectedEntity);
        interactable->UnselectEvent();
    }
    _selectedEntity = nullptr;
}

void SelectionManager::SceneUnloaded() {
    // Listeners are dropped along with the selections, so anything that needs these events must
    // subscribe again after an unload.
    OnSelect.Clear();
    OnUnselect.Clear();
    _selectedInventoryObject.reset();
    _selectedEntity = nullptr;
}

}  // namespace game
