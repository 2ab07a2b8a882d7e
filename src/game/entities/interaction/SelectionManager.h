#pragma once

#include "game/entities/interaction/ISelectionManager.h"

namespace game {

/// Keeps the selections and tells the entity and the UI of changes. A scene's unload makes it forget everything.
class SelectionManager final : public ISelectionManager, public IDisposable {
public:
    SelectionManager();
    void Dispose() override;

    void SelectInventoryObject(std::optional<std::string> id) override { _selectedInventoryObject = std::move(id); }
    void SelectObjectOnScene(Transform* obj, InteractionManager& interactionManager) override;
    void UnSelectObjectInScene() override;

    const std::optional<std::string>& SelectedInventoryObject() const override { return _selectedInventoryObject; }
    Transform* SelectedSceneObject() const override { return nullptr; }
    SpawnableEntity* SelectedEntity() const override { return _selectedEntity.Get(); }

private:
    void SceneUnloaded();

    std::optional<std::string> _selectedInventoryObject;
    Ref<SpawnableEntity> _selectedEntity;
};

}  // namespace game
