#pragma once

#include <string>
#include <string_view>

#include "engine/ai/states/StateMachine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/battle/Detection.h"
#include "game/battle/nodes/control/HasWeapon.h"
#include "game/battle/veteran/BaseDetector.h"
#include "game/battle/veteran/SoldierAIAnimations.h"
#include "game/core/Prelude.h"
#include "game/entities/CharacterBase.h"
#include "game/entities/EntityInteractionController.h"
#include "game/health/Health.h"
#include "game/ragdoll3d/BehaviourCustomPuppet.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/data/WeaponType.h"

namespace game {

/// The state-machine soldier. It waits for the fight, then plans, takes cover, shoots, hides and reloads for as long as
/// it is on its feet. It keeps the facing that it was spawned with.
class BasePlayerAI : public CharacterBase {
public:
    static constexpr std::string_view IDLE_ID = "Idle";
    static constexpr std::string_view PLANNING_MOVEMENT_ID = "PlanningMovement";
    static constexpr std::string_view MOVE_TO_COVER = "MoveToCover";
    static constexpr std::string_view SHOOT_ID = "Shoot";
    static constexpr std::string_view HIDE_ID = "Hide";
    static constexpr std::string_view RELOAD_ID = "Reload";
    static constexpr std::string_view HIDE_RELOAD_ID = "HideReload";
    static constexpr std::string_view MOVE_TOWARDS_ENEMY = "MoveTowardsEnemy";

    static void Describe(Fields<BasePlayerAI>& fields);

    // Perception. Every call queries a detector afresh, and a range is half a box; zero stands for the usual one.
    Collider* FindClosestEnemy() const;
    ObjectDetectorArrayInfo FindObstaclesInRange(const Vec3& range = {}) const;
    Collider* FindClosestObstacle() const;
    Collider* FindClosestObstacleInDir(int direction) const;
    /// Whether there is an obstacle ahead that is high enough and leaves room to shoot.
    bool CanHide(const Vec3& range = {}) const;
    /// Against the nearest obstacle on the way to the enemy. True when either is missing.
    bool IsEnemyCloserThanObstacle() const;
    bool IsEnemyCloserThanObstacleAnyDir() const;
    bool IsClosestEnemyBehind() const;

    /// Along x, from the soldier's body.
    float OffsetTo(const Transform& place) const { return place.Position().x - Body().Position().x; }
    int DirectionTo(const Collider& collider) const { return Sign(OffsetTo(collider.GetTransform())); }

    bool IsFacingRight() const { return !RequireComponent<EntityInteractionController>().IsFlipped(); }
    /// 1 to the right and -1 to the left.
    int Facing() const { return IsFacingRight() ? 1 : -1; }
    /// The states ask for a turn, which this soldier never makes.
    void FaceRight(bool /*right*/) {}
    bool HasWeapon() const { return _heldWeaponManager->CurrentWeaponType() != WeaponType::None; }

    /// Bullets pass a hiding soldier by.
    void SetHiding(bool hiding);
    bool IsHiding() const { return _hiding; }
    /// Advances on the enemy, reloading on the way.
    void ShootAtEnemy();
    /// Plans anew if an obstacle that gives no cover stands before the enemy, and tells whether it did.
    bool ShouldReplanMovement();
    void BeginFight();
    void Kill();

    void SetClosestCover(Transform* cover) { _closestCover = cover; }
    Rigidbody& Body() const { return *_rb; }
    Transform& Character() const { return _rb->GetTransform(); }
    StateMachine& GetFSM() { return _fsm; }
    HeldWeaponManager& GetHeldWeaponManager() const { return *_heldWeaponManager; }
    SoldierAIAnimations& GetAnimationHandler() const { return *_animationHandler; }
    EnemyDetector& GetEnemyDetector() const { return *_enemyDetector; }
    ObstacleDetector& GetObstacleDetector() const { return *_obstacleDetector; }
    Health& GetHealthManager() const { return *_healthManager; }
    bool IsP1() const { return _isP1; }
    static Vec3 GetDefaultHidableArea() { return {2.0f, 5.0f, 1.0f}; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FindComponents();
    void BuildStateMachine();
    void SetWeapon() const { _animationHandler->WeaponSwitched(); }
    void BalanceLost() { _unbalanced = true; }
    void BalanceRegained();
    bool IsNoFarther(const Collider& enemy, const Collider* obstacle) const;
    std::string State() const { return std::string(_fsm.ActiveStateId()); }

    Ref<BehaviourCustomPuppet> _puppetBehavior;

    StateMachine _fsm;
    Ref<SoldierAIAnimations> _animationHandler;
    Ref<EnemyDetector> _enemyDetector;
    Ref<ObstacleDetector> _obstacleDetector;
    Ref<Health> _healthManager;
    Ref<HeldWeaponManager> _heldWeaponManager;
    Ref<Transform> _closestCover;
    bool _hiding = false;
    bool _started = false;  // the fight has
    bool _isP1 = false;
    bool _unbalanced = false;
};

}  // namespace game
