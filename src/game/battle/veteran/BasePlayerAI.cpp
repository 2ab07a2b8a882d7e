/*
 * Senses enemies and obstacles through two detectors and drives a state machine with the answers.
 * Start gathers the components, subscribes to events, builds the machine in its idle state and
 * registers with the map. Update does nothing until BeginFight has run, and pauses while the
 * puppet is off balance. Each query refills its detector's one buffer, so a result has to be used
 * before the same detector is asked again.
 */
#include "game/battle/veteran/BasePlayerAI.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "game/battle/map/MapManager.h"
#include "game/battle/veteran/states/SoldierHideState.h"
#include "game/battle/veteran/states/SoldierHidingReloadState.h"
#include "game/battle/veteran/states/SoldierIdleState.h"
#include "game/battle/veteran/states/SoldierMoveToCover.h"
#include "game/battle/veteran/states/SoldierMoveTowardsEnemyReloadState.h"
#include "game/battle/veteran/states/SoldierPlanningMovementState.h"
#include "game/battle/veteran/states/SoldierReloadState.h"
#include "game/battle/veteran/states/SoldierShootingState.h"

namespace game {

namespace {

constexpr float kLeastCoverDistance = 2.0f;
constexpr float kSecondsUntilRemoval = 3.0f;

// The detector sorts its hits, so the front one is the nearest. The count has to be checked first,
// because slots beyond it are no part of the result.
Collider* Nearest(const ObjectDetectorArrayInfo& found) {
    return found.Count > 0 ? found.Colliders->front().Get() : nullptr;
}

}  // namespace

void BasePlayerAI::Describe(Fields<BasePlayerAI>& fields) {
    fields.Base<CharacterBase>();
    fields.Setting("puppetBehavior", &BasePlayerAI::_puppetBehavior);
    fields.State("state", &BasePlayerAI::State);
    fields.State("hiding", &BasePlayerAI::_hiding);
    fields.State("started", &BasePlayerAI::_started);
    fields.State("isP1", &BasePlayerAI::_isP1);
    fields.State("unbalanced", &BasePlayerAI::_unbalanced);
    fields.Operation("Kill", &BasePlayerAI::Kill);
}

void BasePlayerAI::Start() {
    CharacterBase::Start();
    // This has to come first, as the subscriptions below dereference the components it finds.
    FindComponents();
    _healthManager->OnDeathEvent.Add(this, &BasePlayerAI::Kill);
    _heldWeaponManager->SubscribeWeaponSwitched(this, &BasePlayerAI::SetWeapon);
    BuildStateMachine();

    if (_puppetBehavior) {
        // The callbacks are added before the state is set, so a balance change that follows from
        // it is heard.
        _puppetBehavior->onRegainBalance.callbacks.Add(this, &BasePlayerAI::BalanceRegained);
        _puppetBehavior->onLoseBalance.callbacks.Add(this, &BasePlayerAI::BalanceLost);
        _puppetBehavior->SetState(BehaviourCustomPuppet::State::Unpinned);
    }
    // A map must exist by the time a soldier starts. The side is read once, from the starting
    // position.
    MapManager::Instance->AddAI(*this, Body().Position());
    _isP1 = MapManager::Instance->IsLeftSideOfDivider(Body().Position());
}

void BasePlayerAI::FindComponents() {
    _animationHandler = RequireComponent<SoldierAIAnimations>();
    _enemyDetector = RequireComponent<EnemyDetector>();
    _obstacleDetector = RequireComponent<ObstacleDetector>();
    _healthManager = RequireComponent<Health>();
    _heldWeaponManager = RequireComponent<HeldWeaponManager>();
}

void BasePlayerAI::BuildStateMachine() {
    // Each state gets a reference to this soldier and is registered under the id that
    // ForceStateChange takes.
    _fsm.AddState<SoldierIdleState>(IDLE_ID, *this);
    _fsm.AddState<SoldierPlanningMovementState>(PLANNING_MOVEMENT_ID, *this);
    _fsm.AddState<SoldierMoveToCover>(MOVE_TO_COVER, *this);
    _fsm.AddState<SoldierShootingState>(SHOOT_ID, *this);
    _fsm.AddState<SoldierReloadState>(RELOAD_ID, *this);
    _fsm.AddState<SoldierHideState>(HIDE_ID, *this);
    _fsm.AddState<SoldierHidingReloadState>(HIDE_RELOAD_ID, *this);
    _fsm.AddState<SoldierMoveTowardsEnemyReloadState>(MOVE_TOWARDS_ENEMY, *this);
    _fsm.SetStartState(IDLE_ID);
    _fsm.Start();
}

void BasePlayerAI::Update() {
    if (!_started || _unbalanced) return;
    // While no enemy is in range this repeats on every update, so whatever state the last tick
    // chose gives way to planning.
    if (FindClosestEnemy() == nullptr) {
        _animationHandler->PlayIdle();
        _fsm.ForceStateChange(PLANNING_MOVEMENT_ID);
    }
    _fsm.Tick();
}

void BasePlayerAI::OnDestroy() {
    if (MapManager::Instance) MapManager::Instance->RemoveAI(*this);
    CharacterBase::OnDestroy();
}

void BasePlayerAI::BeginFight() {
    _started = true;
    _fsm.ForceStateChange(PLANNING_MOVEMENT_ID);
}

void BasePlayerAI::BalanceRegained() {
    _unbalanced = false;
    // The state that the fall interrupted is not resumed. Before the fight, and after Kill has
    // cleared `_started`, regaining balance starts no plan.
    if (_started) _fsm.ForceStateChange(PLANNING_MOVEMENT_ID);
}

// Reached through the health's death event or called directly. The object stays for three seconds
// with its collider and this component off, and its destruction then takes it off the map in
// OnDestroy.
void BasePlayerAI::Kill() {
    _started = false;
    if (_puppetBehavior) _puppetBehavior->GetPuppet().Kill();
    if (_collider) _collider->SetEnabled(false);
    SetEnabled(false);
    Destroy(GetGameObject(), kSecondsUntilRemoval);
}

void BasePlayerAI::SetHiding(bool hiding) {
    _hiding = hiding;
    _healthManager->SetCanCollide(!hiding);
}

void BasePlayerAI::ShootAtEnemy() {
    Log::Debug("Somehow we are moving towards enemy");
    _fsm.ForceStateChange(MOVE_TOWARDS_ENEMY);
}

bool BasePlayerAI::ShouldReplanMovement() {
    // What passes this test is an obstacle that stands nearer than the enemy and gives no cover.
    // Facing right with an enemy at +6 and a lone obstacle at +1, the obstacle is too near to hide
    // behind and 6 <= 1 fails, so a new plan is made. Without an enemy the last check is true and
    // nothing changes.
    if (CanHide() || FindClosestObstacle() == nullptr || IsEnemyCloserThanObstacle()) return false;
    _fsm.ForceStateChange(PLANNING_MOVEMENT_ID);
    return true;
}

Collider* BasePlayerAI::FindClosestEnemy() const {
    return Nearest(_enemyDetector->DetectTarget(Character()));
}

ObjectDetectorArrayInfo BasePlayerAI::FindObstaclesInRange(const Vec3& range) const {
    // A zero range selects the one set on the detector.
    return IsNearZero(range) ? _obstacleDetector->DetectTarget(Character())
                             : _obstacleDetector->DetectTarget(Character(), range);
}

Collider* BasePlayerAI::FindClosestObstacle() const {
    return Nearest(FindObstaclesInRange());
}

Collider* BasePlayerAI::FindClosestObstacleInDir(int direction) const {
    const ObjectDetectorArrayInfo found = FindObstaclesInRange();
    // The hits run from nearest to farthest, so the first match is the nearest on that side.
    for (int i = 0; i < found.Count; ++i) {
        Collider& obstacle = *(*found.Colliders)[i];
        if (DirectionTo(obstacle) == direction) return &obstacle;
    }
    return nullptr;
}

bool BasePlayerAI::CanHide(const Vec3& range) const {
    // Here a zero range means the default hidable area, not the detector's own range, so this can
    // see other obstacles than FindClosestObstacle does.
    const ObjectDetectorArrayInfo found = FindObstaclesInRange(IsNearZero(range) ? GetDefaultHidableArea() : range);
    return std::any_of(found.Colliders->begin(), found.Colliders->begin() + found.Count,
                       [this](const Ref<Collider>& obstacle) {
                           // Multiplying by the facing turns the offset into a distance ahead.
                           // Facing left, an obstacle 3 to the left gives -3 * -1 = 3 and
                           // qualifies, one at 1.5 is too near, and one to the right comes out
                           // negative. Its position must also be no lower than the body's.
                           const Transform& place = obstacle->GetTransform();
                           return OffsetTo(place) * static_cast<float>(Facing()) >= kLeastCoverDistance &&
                                  place.Position().y >= Body().Position().y;
                       });
}

bool BasePlayerAI::IsEnemyCloserThanObstacle() const {
    const Collider* enemy = FindClosestEnemy();
    // Obstacles on the other side are ignored. With an enemy at +5 and obstacles at -1 and +7, the
    // enemy is compared with +7 and counts as closer; the any-direction check takes the one at -1
    // and says no.
    return enemy == nullptr || IsNoFarther(*enemy, FindClosestObstacleInDir(DirectionTo(*enemy)));
}

bool BasePlayerAI::IsEnemyCloserThanObstacleAnyDir() const {
    const Collider* enemy = FindClosestEnemy();
    return enemy == nullptr || IsNoFarther(*enemy, FindClosestObstacle());
}

bool BasePlayerAI::IsNoFarther(const Collider& enemy, const Collider* obstacle) const {
    // Only x counts here, unlike in the detector's sort, and a tie goes to the enemy.
    return obstacle == nullptr ||
           std::abs(OffsetTo(enemy.GetTransform())) <= std::abs(OffsetTo(obstacle->GetTransform()));
}

bool BasePlayerAI::IsClosestEnemyBehind() const {
    const Collider* enemy = FindClosestEnemy();
    if (enemy == nullptr) return false;
    Log::Debug("My dir {0} and enemyDir {1}", Facing(), DirectionTo(*enemy));
    return Facing() != DirectionTo(*enemy);
}

}  // namespace game
