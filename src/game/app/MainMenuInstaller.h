#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

/// The main menu's binding set. The menu needs only the project-wide services.
class MainMenuInstaller : public Installer {
public:
    void InstallBindings(Container& /*container*/) override {}
};

}  // namespace game
