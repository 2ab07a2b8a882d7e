/*
 * Sets its goal once in OnStart, then has the base class advance the mover on each update until it
 * arrives.
 */
#pragma once

#include "engine/ai/trees/Parameter.h"
#include "game/battle/nodes/movement/MoveAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Steps a fixed distance forward or back.
class MoveInDirection : public MoveAction {
public:
    static void Describe(Fields<MoveInDirection>& fields);
    // Default for keepDistance, which counts only when obstacles are given.
    MoveInDirection() : MoveAction(0.1f) {}

private:
    void OnStart() override;
    void OnUpdate() override { MoveAndArrive(); }

    Parameter<bool> _isFlipped;
    Parameter<float> _distanceInDirection = 1.0f;
    Parameter<bool> _moveBackwards;
    Parameter<LayerMask> _possibleObstacles;
    Parameter<LayerMask> _enemyLayer;
};

}  // namespace game
