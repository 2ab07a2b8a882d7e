/*
 * Steers a rigidbody along x by setting its velocity anew on each Move. SetLocation stores a goal
 * and arms the movement; each Move may then pull the goal back from an obstacle, tests for arrival
 * and scales the speed. Arrival doesn't disarm it, so a body that is pushed away is driven back by
 * the next Move.
 */
#include "game/battle/soldier/RBMoveToTarget.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void RBMoveToTarget::Describe(Fields<RBMoveToTarget>& fields) {
    fields.Setting("myRB", &RBMoveToTarget::_myRB);
    fields.Setting("stopDistance", &RBMoveToTarget::_stopDistance, Range::Above(0));
    fields.State("targetLocation", &RBMoveToTarget::_targetLocation);
    fields.State("reachedDestination", &RBMoveToTarget::_reachedDestination);
}

void RBMoveToTarget::OnValidate() {
    if (!_myRB) throw ContentError("a mover needs its body, \"myRB\"");
}

void RBMoveToTarget::SetLocation(const Vec2& target, float speed) {
    _targetLocation = target;
    _speed = speed;
    _movingTowardsTarget = true;
    _checkForCollisions = false;
    _reachedDestination = false;
}

void RBMoveToTarget::SetLocation(const Vec2& target, float speed, LayerMask obstacles, float keepDistance) {
    // The shorter overload clears `_checkForCollisions`, so it has to run before the flag is set.
    SetLocation(target, speed);
    _checkForCollisions = true;
    _obstaclesLayer = obstacles;
    _keepDistance = keepDistance;
}

void RBMoveToTarget::Move() {
    if (!_movingTowardsTarget) return;
    const Vec3 position = _myRB->Position();
    if (_checkForCollisions) KeepClearOfObstacles(position);

    const float dx = _targetLocation.x - position.x;
    _reachedDestination = std::abs(dx) <= _stopDistance;
    // The pace falls linearly within twice the stop distance: at 0.5, a gap of 0.8 gives 0.8 of
    // the speed, and a gap of 3 is capped at all of it.
    const float pace = std::min(std::abs(dx) / (2.0f * _stopDistance), 1.0f);
    const float speed = _reachedDestination ? 0.0f : std::copysign(pace, dx) * _speed;
    // The body keeps its own y velocity, so falling goes on undisturbed.
    _myRB->SetVelocity({speed, _myRB->Velocity().y, 0.0f});
}

void RBMoveToTarget::KeepClearOfObstacles(const Vec3& position) {
    const auto direction = static_cast<float>(Sign(_targetLocation.x - position.x));
    if (const auto hit = Physics3D::Raycast(position, kRight * direction, _keepDistance, _obstaclesLayer)) {
        // Going right with a distance of 2, a hit at x = 10 moves the goal to 8. The ray is only 2
        // long, so the body is then at 8 or past it and stops or backs off. The new goal is stored
        // and outlasts the obstacle.
        _targetLocation.x = hit->point.x - direction * _keepDistance;
    }
}

}  // namespace game
