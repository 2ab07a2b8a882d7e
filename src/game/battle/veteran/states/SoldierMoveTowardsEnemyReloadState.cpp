/*
 * Runs the reload wait and the approach side by side. The target is picked once, on entry, while
 * the distance to it is measured again on each tick.
 */
#include "game/battle/veteran/states/SoldierMoveTowardsEnemyReloadState.h"

#include <cmath>
#include <utility>

#include "engine/base/Random.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

namespace {

constexpr float kLeastAdvanceSpeed = 2.0f;
constexpr float kMostAdvanceSpeed = 6.0f;
constexpr float kAdvanceStopDistance = 4.0f;  // the soldier slows down within twice this

}  // namespace

void SoldierMoveTowardsEnemyReloadState::OnEnter() {
    const Collider* enemy = _baseAI.FindClosestEnemy();
    SetTargetPlayer(enemy != nullptr ? &enemy->GetTransform() : nullptr);
    InitReload();
    _prevDir = 0;
    _speed = Random::Range(kLeastAdvanceSpeed, kMostAdvanceSpeed);
}

void SoldierMoveTowardsEnemyReloadState::OnLogic() {
    ReloadStep();
    if (!_baseAI.IsEnemyCloserThanObstacle() || !_targetPlayer) {
        ChangeTo(BasePlayerAI::PLANNING_MOVEMENT_ID);
        return;
    }

    Rigidbody& body = _baseAI.Body();
    const float dx = _baseAI.OffsetTo(*_targetPlayer);
    if (std::abs(dx) <= kAdvanceStopDistance) {
        body.SetVelocity({});
        ShootOrHide();
        return;
    }
    // At 6 units the pace is 6 / 8 = 0.75, and from 8 units on it is full. The stop at 4 units
    // keeps it above a half.
    const float pace = std::min(std::abs(dx) / (2.0f * kAdvanceStopDistance), 1.0f);
    body.SetVelocity(Vec3(std::copysign(_speed, dx), body.Velocity().y, 0.0f) * pace);
    // The exchange stores the new direction and yields the old one, so a clip starts only when the
    // direction changes. The 0 set on entry makes the first step start one.
    if (std::exchange(_prevDir, Sign(dx)) != Sign(dx)) PlayWalk(Sign(dx));
}

}  // namespace game
