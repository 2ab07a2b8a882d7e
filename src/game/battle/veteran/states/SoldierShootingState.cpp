/*
 * Turns to the nearest enemy on each tick, lets a timed decision end the tick, and then fires if
 * the weapon's interval has passed. A weapon that cannot be used at that moment sends the soldier
 * to reload in hiding, and the loss of the last enemy sends it back to idle.
 */
#include "game/battle/veteran/states/SoldierShootingState.h"

#include "engine/base/Random.h"
#include "engine/physics3d/Collider.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/weapons/WeaponBase.h"

namespace game {

namespace {

constexpr float kHideChanceHighHP = 0.25f;
constexpr float kHideChanceLowHP = 0.4f;

}  // namespace

void SoldierShootingState::OnEnter() {
    Animations().PlayIdle();
    // Moves the last shot to a random moment between then and now, which varies the wait after
    // entry. With a shot at 10, the time 20 and a draw of 16, an interval of 5 leaves about one
    // more second.
    _timeSinceLastShot = Random::Range(_timeSinceLastShot, Time::Now());
    _decisions.ResetDecisionMaking();
}

void SoldierShootingState::OnLogic() {
    const Collider* enemy = _baseAI.FindClosestEnemy();
    if (enemy == nullptr) {
        ChangeTo(BasePlayerAI::IDLE_ID);
        return;
    }
    _baseAI.FaceRight(_baseAI.DirectionTo(*enemy) > 0);
    if (_decisions.TakeDecision() && Decide()) return;

    const WeaponBase* weapon = _baseAI.GetHeldWeaponManager().CurrentWeapon();
    if (weapon != nullptr && weapon->WeaponData()->RateOfUse() < Time::Now() - _timeSinceLastShot) {
        if (!weapon->CanUse()) {
            ChangeTo(BasePlayerAI::HIDE_RELOAD_ID);
            return;
        }
        Shoot();
    }
    _decisions.Advance();
}

bool SoldierShootingState::Decide() {
    const float roll = Random::Value();
    // A retreat returns at once, since a further change would replace it.
    if (RollsRetreat(roll)) {
        Retreat();
        return true;
    }
    if (roll <= kBreakOffChance) ChangeTo(BasePlayerAI::PLANNING_MOVEMENT_ID);
    const bool hides = ShouldHide(_baseAI.GetHealthManager().CurrentHealthPercent());
    if (hides) ChangeTo(BasePlayerAI::HIDE_ID);
    return hides;
}

bool SoldierShootingState::ShouldHide(float healthFraction) {
    // Exactly half health counts as low and gives the 0.4 chance.
    return Random::Value() < (healthFraction > 0.5f ? kHideChanceHighHP : kHideChanceLowHP);
}

void SoldierShootingState::Shoot() {
    Animations().PlayAttack();
    _timeSinceLastShot = Time::Now();
}

}  // namespace game
