#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "game/core/Prelude.h"

namespace game {

/// Raises an event list whenever something enters its trigger.
class ActionOnTrigger : public Component, public ITriggerListener {
public:
    static void Describe(Fields<ActionOnTrigger>& fields);

    void OnTriggerEnter(Collider& /*other*/) override { _action.Raise(); }

private:
    Event<> _action;
};

}  // namespace game
