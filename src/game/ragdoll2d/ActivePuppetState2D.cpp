/*
 * Keeps the gravity settings of the standing state and ends jumps by timer. Jump swaps in the jump
 * values, and a delayed callback restores the normal ones before it raises OnLanding.
 */
#include "game/ragdoll2d/ActivePuppetState2D.h"

#include "engine/async/Tween.h"

namespace game {

void ActivePuppetState2D::Enter() {
    EnableOverrideGravity();
    NormilizeGravity();
}

void ActivePuppetState2D::NormilizeGravity() {
    _upGravity = UP_GRAVITY;
    _downGravity = GRAVITY;
}

void ActivePuppetState2D::JumpGravity() {
    _upGravity = JUMP_UP_GRAVITY;
    _downGravity = JUMP_GRAVITY;
}

void ActivePuppetState2D::NormalGravity() {
    _gravityState = GravityState::NormalGravity;
    for (Muscle2D& muscle : _muscles) muscle.ResetVelocity();
}

void ActivePuppetState2D::Jump(const Vec3& /*force*/, float duration, float delay) {
    JumpGravity();
    // Landing depends on time alone, not on ground contact. A negative delay counts as 0, so a
    // duration of 0.5 with a delay of -1 lands after 0.5 seconds.
    Tween::Play(*this).InRealTime().Pause(std::max(delay, 0.0f) + duration).Call([this] {
        NormilizeGravity();
        OnLanding.Raise();
    });
}

void ActivePuppetState2D::AnchorAnimationComponent(Transform& point, Transform& rigRoot) {
    _testTarget = point;
    _animationComponent = rigRoot;
}

void ActivePuppetState2D::RemoveAnchorFromAnimation() {
    _testTarget = nullptr;
    // The rig is known only after a first anchoring, hence the check.
    if (_animationComponent) _animationComponent->SetRotation(Quat());
}

}  // namespace game
