/*
 * Turns the facing and a backwards flag into a goal that is set once, at the start.
 */
#include "game/battle/nodes/movement/MoveInDirection.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void MoveInDirection::Describe(Fields<MoveInDirection>& fields) {
    fields.Base<MoveAction>();
    fields.Setting("isFlipped", &MoveInDirection::_isFlipped);
    fields.Setting("distanceInDirection", &MoveInDirection::_distanceInDirection);
    fields.Setting("moveBackwards", &MoveInDirection::_moveBackwards);
    fields.Setting("possibleObstacles", &MoveInDirection::_possibleObstacles);
    fields.Setting("enemyLayer", &MoveInDirection::_enemyLayer);
}

void MoveInDirection::OnStart() {
    // The two flags cancel out: both or neither give 1, and one alone gives -1. From x 4 with a
    // distance of 2, a flipped soldier heads for 2.
    const float direction = _isFlipped.Get() != _moveBackwards.Get() ? -1.0f : 1.0f;
    Log::Debug("Should move in dir {}", direction);
    HeadFor(BodyX() + _distanceInDirection.Get() * direction, _possibleObstacles.Get(), _enemyLayer.Get());
}

}  // namespace game
