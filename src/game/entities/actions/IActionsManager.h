#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Carries out the actions of one action bar.
template <class T>
class IActionsManager : public Object {
public:
    /// Throws `ArgumentOutOfRange` for a value that is no action.
    virtual void PerformAction(T actionType) = 0;
};

}  // namespace game
