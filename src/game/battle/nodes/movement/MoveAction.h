#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "game/battle/soldier/RBMoveToTarget.h"
#include "game/core/Prelude.h"

namespace game {

/// Base of the actions that drive the soldier's mover. A pause counts as a stop.
class MoveAction : public ActionOn<RBMoveToTarget> {
public:
    static void Describe(Fields<MoveAction>& fields);

protected:
    explicit MoveAction(float keepDistance) : _keepDistance(keepDistance) {}

    float BodyX() const { return Agent().RB().Position().x; }

    /// Sets the goal. With obstacles given, the soldier keeps its distance from those and from its enemies.
    void HeadFor(float x, LayerMask obstacles = {}, LayerMask enemies = {}) const;
    /// Moves, and ends the action with success on arrival.
    bool MoveAndArrive();

    Parameter<float> _speed = 4.0f;
    Parameter<float> _keepDistance;

private:
    void OnStop() final;
    void OnPause() final { OnStop(); }
};

}  // namespace game
