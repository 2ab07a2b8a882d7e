#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/core/Prelude.h"

namespace game {

/// A piece of interface that comes and goes.
class IDynamicUI {
public:
    virtual ~IDynamicUI() = default;

    virtual Task<> Show(CancellationToken token) = 0;
    virtual Task<> Hide() = 0;
    /// Hides it at once.
    virtual void HideForce() = 0;
};

}  // namespace game
