#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

/// The binding set of an event's scene. Events need no services of their own.
class EventsInstaller : public Installer {
public:
    void InstallBindings(Container& /*container*/) override {}
};

}  // namespace game
