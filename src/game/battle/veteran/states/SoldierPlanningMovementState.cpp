/*
 * Looks at the nearest enemy and the obstacle on its side on each tick, and hands over to the
 * state that suits them. With no enemy it stays here and looks again on the next tick.
 */
#include "game/battle/veteran/states/SoldierPlanningMovementState.h"

#include "engine/base/Random.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

namespace {

constexpr float kSeekCoverChance = 0.8f;
constexpr float kCoverStandOff = 2.5f;

}  // namespace

void SoldierPlanningMovementState::OnEnter() {
    _decisions.ResetDecisionMaking();
    // A decision is due from the start, so the first tick can already choose cover instead of
    // waiting out a random span.
    _decisions.MakeDue();
}

void SoldierPlanningMovementState::OnLogic() {
    const Collider* enemy = _baseAI.FindClosestEnemy();
    if (enemy == nullptr) return;
    const Collider* closestObstacle = _baseAI.FindClosestObstacleInDir(_baseAI.DirectionTo(*enemy));

    if (_baseAI.IsEnemyCloserThanObstacleAnyDir() || _baseAI.IsClosestEnemyBehind()) {
        AdvanceOrHide();
        return;
    }
    if (closestObstacle == nullptr || _baseAI.CanHide()) {
        // The decision is taken before the roll, so a failed roll uses it up too.
        ShootOrHide();
    } else if (_decisions.TakeDecision() && Random::Value() <= kSeekCoverChance) {
        MakeFor(*closestObstacle);
    } else {
        AdvanceOrHide();
    }
}

void SoldierPlanningMovementState::AdvanceOrHide() const {
    if (_baseAI.HasWeapon()) {
        _baseAI.ShootAtEnemy();
    } else {
        ChangeTo(BasePlayerAI::HIDE_ID);
    }
}

void SoldierPlanningMovementState::MakeFor(const Collider& obstacle) const {
    const int direction = _baseAI.DirectionTo(obstacle);
    _baseAI.FaceRight(direction > 0);
    // Stops short on the soldier's side: for an obstacle at x = 10 the target is 7.5 when
    // approached from the left and 12.5 from the right.
    MoveToCover(obstacle.GetTransform().Position().x - static_cast<float>(direction) * kCoverStandOff);
}

}  // namespace game
