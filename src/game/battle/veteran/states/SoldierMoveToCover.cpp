/*
 * Walks the body along x to a target and then picks the next state. Entry draws a speed but sets
 * no target, so the walk begins when the caller gives one. Each tick first lets a timed decision
 * interrupt the walk, then looks for an enemy nearer than the obstacle, and moves only if neither
 * ended the tick.
 */
#include "game/battle/veteran/states/SoldierMoveToCover.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

namespace {

constexpr float kLeastCoverSpeed = 2.0f;
constexpr float kMostCoverSpeed = 4.0f;
constexpr float kCoverStopDistance = 0.1f;
constexpr float kShootAfterRetreatChance = 0.7f;

}  // namespace

void SoldierMoveToCover::OnEnter() {
    _speed = Random::Range(kLeastCoverSpeed, kMostCoverSpeed);
    _decisions.ResetDecisionMaking();
}

void SoldierMoveToCover::SetTargetPos(float x) {
    _movingBack = false;
    _seekingPos = true;
    _targetX = x;
    PlayWalk(Sign(x - _baseAI.Body().Position().x));
}

void SoldierMoveToCover::SetMovingBack() {
    // At x = 10, facing 1 with a draw of 3, the target is 7.
    SetTargetPos(_baseAI.Body().Position().x - static_cast<float>(_baseAI.Facing() * Random::Range(2, 6)));
    // Has to follow SetTargetPos, which clears the flag.
    _movingBack = true;
}

bool SoldierMoveToCover::NewDecisionMade() {
    if (_decisions.TakeDecision()) {
        const float roll = Random::Value();
        // One roll serves both tests: 0.2 shoots if armed, and 0.32 retreats. An unarmed soldier
        // that rolls 0.2 walks on, because a retreat needs more than 0.3.
        if (roll <= kBreakOffChance && _baseAI.HasWeapon()) {
            ChangeTo(BasePlayerAI::SHOOT_ID);
            return true;
        }
        if (RollsRetreat(roll)) {
            SetMovingBack();
            return true;
        }
    }
    _decisions.Advance();
    return false;
}

void SoldierMoveToCover::OnLogic() {
    if (NewDecisionMade()) return;
    if (_baseAI.HasWeapon() && _baseAI.IsEnemyCloserThanObstacle()) {
        ChangeTo(BasePlayerAI::MOVE_TOWARDS_ENEMY);
        return;
    }
    if (!_seekingPos) return;

    Rigidbody& body = _baseAI.Body();
    const float dx = _targetX - body.Position().x;
    if (std::abs(dx) > kCoverStopDistance) {
        // The vertical speed is passed through, so that walking does not cancel a fall.
        body.SetVelocity({std::copysign(_speed, dx), body.Velocity().y, 0.0f});
    } else {
        Arrive();
    }
}

void SoldierMoveToCover::Arrive() {
    _baseAI.Body().SetVelocity({});
    if (!_baseAI.HasWeapon()) {
        ChangeTo(BasePlayerAI::HIDE_ID);
        return;
    }
    _seekingPos = false;
    const bool shoots = _movingBack && Random::Value() <= kShootAfterRetreatChance;
    ChangeTo(shoots ? BasePlayerAI::SHOOT_ID : BasePlayerAI::PLANNING_MOVEMENT_ID);
}

}  // namespace game
