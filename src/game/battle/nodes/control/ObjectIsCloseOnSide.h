#pragma once

#include "engine/ai/trees/AgentTasks.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

namespace game {

/// Holds when something on the mask overlaps a box round the agent, half its size and widened sideways.
class ObjectIsCloseOnSide : public ConditionOn<Collider> {
public:
    static void Describe(Fields<ObjectIsCloseOnSide>& fields);

private:
    bool CheckAgent(Collider& agent) override;

    Parameter<float> _maxSideDistance = 1.5f;
    Parameter<Vec3> _colliderExtra;
    Parameter<LayerMask> _layerMask;
};

}  // namespace game
