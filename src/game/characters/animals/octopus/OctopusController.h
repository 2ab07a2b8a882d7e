#pragma once

#include <string_view>

#include "engine/ai/states/StateMachine.h"
#include "game/characters/animals/WalkingAnimalController.h"
#include "game/characters/animals/octopus/OctopusAnimationController.h"

namespace game {

/// Creeps ahead while activated and jumps at what stands in its way. This class senses and pushes; its states play
/// the clips and decide.
class OctopusController : public WalkingAnimalController {
public:
    static constexpr std::string_view IDLE_ID = "Idle";
    static constexpr std::string_view MOVE_ID = "Move";
    static constexpr std::string_view JUMP_ID = "Jump";
    static constexpr std::string_view LAND_ID = "Land";

    static void Describe(Fields<OctopusController>& fields);

    void OnActivate();
    void OnDeactivate();
    void ResetVars();
    /// The launch, which content calls from an event of the jump clip.
    void ApplyJumpForce();
    void TryMove();
    void Land();
    void FinishedLanding();

    bool HasTarget() const { return static_cast<bool>(_enemyTargeted); }
    bool InAirFromJump() const { return _inAirFromJump; }
    /// Seconds without leaving the ground.
    float BeenOnGroundTime() const { return _beenOnGroundTime; }
    OctopusAnimationController& AnimationController() const { return *_animationController; }
    const StateMachine& MyStateMachine() const { return _stateMachine; }

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void CheckGround();
    void CheckForEnemy();

    Vec2 _relativeGroundCheckerSize;  // half extents
    Vec2 _enemyCheckerOffset;         // when facing right
    Vec2 _relativeEnemyCheckerSize;   // half extents
    LayerMask _enemyLayers;
    Vec2 _jumpForce;  // launch velocity when facing right
    Ref<OctopusAnimationController> _animationController;

    StateMachine _stateMachine;
    Ref<SpawnableEntity> _enemyTargeted;
    bool _jumpRequested = false;  // launched, but not yet seen off the ground
    bool _inAirFromJump = false;
    float _beenOnGroundTime = 0.0f;
    float _lookDir = 1.0f;
};

}  // namespace game
