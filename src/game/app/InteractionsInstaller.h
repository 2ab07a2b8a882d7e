#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/interaction/InteractionManager.h"

namespace game {

/// Binds the interaction manager, if one is set, in a scene whose own set does not.
class InteractionsInstaller : public Installer {
public:
    static void Describe(Fields<InteractionsInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    Ref<InteractionManager> _interactionManager;
};

}  // namespace game
