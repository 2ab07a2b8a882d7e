#pragma once

#include <array>
#include <cstdint>

#include "engine/async/Tween.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/core/Prelude.h"

namespace game {

class Brevmor2D;

enum class StandingState : uint8_t { None, Active, Fall, Doll, Dead };

constexpr auto NamesOf(StandingState /*type*/) {
    return std::array{"None", "Active", "Fall", "Doll", "Dead"};
}

/// Measures a 2D ragdoll's height above the ground, and has it get up when it has fallen and come to rest there.
class StandingSystem2D : public Component {
public:
    /// At most this speed counts as rest.
    static constexpr float MIN_VELOCITY_TO_GETUP = 0.03f;
    /// Seconds of game time between two checks for getting up.
    static constexpr float CHECK_GETUP = 0.5f;

    static void Describe(Fields<StandingSystem2D>& fields);

    StandingState State() const { return _state; }
    /// The largest float when there is no ground in reach.
    float Height() const { return _height; }
    bool OnGround() const { return _onGround; }
    float GravityFactor() const { return _gravityFactore; }

    void SetState(StandingState state);
    void MakeDead() { SetState(StandingState::Dead); }
    void MakeDoll() { SetState(StandingState::Doll); }
    void RestoreLastState() { SetState(_lastState); }
    void LockActiveState() { _lockActiveState = true; }
    void UnlockActiveState() { _lockActiveState = false; }

    /// Lengthens the ground ray by `delta` for `duration` seconds of real time. It cuts an earlier jump short.
    void Jump(float delta, float duration);

    bool IsJump = false;
    Event<StandingState> OnChangingState;

private:
    void OnValidate() override;
    void Start() override { _state = StandingState::Active; }
    void Update() override;
    void LateUpdate() override { _point->SetRotation(Quat()); }

    void MeasureGround();
    void TryToGetUp();

    Ref<Brevmor2D> _puppet;
    Ref<Rigidbody2D> _mainRigidBody;
    Ref<Transform> _point;  // where the ground ray starts
    LayerMask _layer;
    float _length = 1.0f;  // of the ground ray

    StandingState _state = StandingState::None;
    StandingState _lastState = StandingState::None;
    float _lastCheck = 0.0f;
    bool _onGround = false;
    float _height = 0.0f;
    std::array<RaycastHit2D, 5> _hitCache;
    Tween _tween;
    float _gravityFactore = 0.0f;
    bool _lockActiveState = false;
};

}  // namespace game
