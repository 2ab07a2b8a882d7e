#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/actions/ActionTypes.h"
#include "game/entities/actions/IActionsManager.h"

namespace game {

/// Carries out the actions on the scene and the run.
class GlobalActionsManager final : public IActionsManager<GlobalActionType>, public IDisposable {
public:
    void PerformAction(GlobalActionType actionType) override;
    void Dispose() override {}

    /// Whether new entities are spawned flipped.
    bool EntityFlipped() const { return _entityFlipped; }
    void SetEntityFlipped(bool flipped) { _entityFlipped = flipped; }

    Event<> OnUndo;

    /// Leaves the current mode for the main menu.
    static void GoHome();

private:
    bool _entityFlipped = false;
};

}  // namespace game
