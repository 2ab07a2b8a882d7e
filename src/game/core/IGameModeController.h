#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

/// A mode that can be opened and closed.
class IGameModeController : public IDisposable {
public:
    virtual Task<> Open() = 0;
    virtual Task<> Close() = 0;
};

}  // namespace game
