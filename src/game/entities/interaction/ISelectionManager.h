#pragma once

#include <optional>
#include <string>

#include "game/entities/SpawnableEntity.h"

namespace game {

class InteractionManager;

/// The two selections: the inventory item that the next tap spawns, and the entity that was touched last.
class ISelectionManager : public Object {
public:
    /// An empty optional clears the choice.
    virtual void SelectInventoryObject(std::optional<std::string> id) = 0;
    /// Selects the entity at or above `obj`, unless it is a ghost.
    virtual void SelectObjectOnScene(Transform* obj, InteractionManager& interactionManager) = 0;
    virtual void UnSelectObjectInScene() = 0;

    virtual const std::optional<std::string>& SelectedInventoryObject() const = 0;
    /// Always null: only entities are selected.
    virtual Transform* SelectedSceneObject() const = 0;
    virtual SpawnableEntity* SelectedEntity() const = 0;

    Event<SpawnableEntity&> OnSelect;
    Event<SpawnableEntity&> OnUnselect;
};

}  // namespace game
