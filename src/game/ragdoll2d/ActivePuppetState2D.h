#pragma once

#include <cstdint>
#include <vector>

#include "game/ragdoll2d/Muscle2D.h"
#include "game/ragdoll2d/Puppet2DState.h"

namespace game {

enum class GravityState : uint8_t { NormalGravity, ZeroGravity };

/// The state of a ragdoll that stands and is animated. It times jumps, and records gravity and anchor requests.
class ActivePuppetState2D final : public Puppet2DState {
public:
    static constexpr CharacterBoneType UP_COMPONENT = CharacterBoneType::Torso;
    static constexpr float GRAVITY = -10.0f;
    static constexpr float UP_GRAVITY = 10.0f;
    static constexpr float JUMP_GRAVITY = -10.0f;
    static constexpr float JUMP_UP_GRAVITY = 10.0f;
    static constexpr float GRAVITY_SPEED = 0.04f;
    static constexpr float SMOOTH_VERTICAL_OFFSET = 0.3f;

    /// The muscles belong to the ragdoll that owns this state.
    explicit ActivePuppetState2D(std::vector<Muscle2D>& muscles) : _muscles(muscles) {}

    void Enter() override;
    void Exit() override { DisableOverrideGravity(); }

    void EnableOverrideGravity() { _overrideGravity = true; }
    void DisableOverrideGravity() { _overrideGravity = false; }
    void NormilizeGravity();
    void JumpGravity();
    void ZeroGravity() { _gravityState = GravityState::ZeroGravity; }
    void NormalGravity();
    GravityState GetGravityState() const { return _gravityState; }

    /// Lands after `delay` and `duration`, in real time. Every jump gets its own landing.
    void Jump(const Vec3& force, float duration, float delay);

    void AnchorAnimationComponent(Transform& point, Transform& rigRoot);
    void RemoveAnchorFromAnimation();

    Event<> OnLanding;

private:
    std::vector<Muscle2D>& _muscles;
    bool _overrideGravity = false;
    float _upGravity = 0.0f;
    float _downGravity = 0.0f;
    GravityState _gravityState = GravityState::NormalGravity;
    Ref<Transform> _testTarget;  // the point that the rig is anchored to, if any
    Ref<Transform> _animationComponent;
};

}  // namespace game
