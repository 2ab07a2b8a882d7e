#pragma once

namespace game {

class PopulationManager;
class SpawnableEntity;

/// What entities ask of the bar of item actions.
class IItemActionsPanel {
public:
    /// Shows the actions that the entity offers, in their present state.
    virtual void EnableCorrectButtons(SpawnableEntity& entity) = 0;
    /// Presses the activate button.
    virtual void ToggleActivate() = 0;

protected:
    ~IItemActionsPanel() = default;
};

/// What entities ask of their `GameModeUIController` when it is the sandbox's. Either answer may be null.
class ISandboxHud {
public:
    virtual IItemActionsPanel* GetActionsPanelController() const = 0;
    virtual PopulationManager* GetPopulationManager() const = 0;

protected:
    ~ISandboxHud() = default;
};

}  // namespace game
