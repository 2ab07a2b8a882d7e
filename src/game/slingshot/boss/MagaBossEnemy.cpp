/*
 * Drives the boss through taunt, walk and smash. Start launches a routine that plays the taunt and
 * then permits walking; from then on Update either moves the body along or, close enough to the
 * destination, triggers the smash through the level controller. Three flags hold the state:
 * walking needs permission and ends for good on arrival or on a drop. Drop may come at any stage,
 * so the routine and Update both check for it.
 */
#include "game/slingshot/boss/MagaBossEnemy.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/slingshot/levels/RazirEvidadisLevelControllerBoss.h"

namespace game {
namespace {

constexpr int kBossFrameRate = 60;
constexpr float kCrossFade = 1.0f;  // seconds
constexpr float kTauntSpeed = 0.45f;
constexpr float kSmashSpeed = 0.65f;
constexpr float kSmashDelay = 0.75f;  // seconds from the arrival until the fists come down
constexpr float kArrivalDistance = 0.5f;
constexpr float kDroppedHeight = 2.75f;

}  // namespace

void MagaBossEnemy::Describe(Fields<MagaBossEnemy>& fields) {
    fields.Setting("reachedDestinationEvent", &MagaBossEnemy::ReachedDestinationEvent);
    fields.Setting("levelController", &MagaBossEnemy::_levelController);
    fields.Setting("unitsPerStep", &MagaBossEnemy::_unitsPerStep, Range::Above(0));
    fields.Setting("destination", &MagaBossEnemy::_destination);
    fields.Setting("timeInSecondsToGetToDestination", &MagaBossEnemy::_timeInSecondsToGetToDestination,
                   Range::Above(0));
    fields.Setting("rb", &MagaBossEnemy::_rb);
    fields.Setting("collider", &MagaBossEnemy::_collider);
    fields.Setting("animationPlayer", &MagaBossEnemy::_animationPlayer);
    fields.Setting("destroyClip", &MagaBossEnemy::_destroyClip);
    fields.Setting("tauntClip", &MagaBossEnemy::_tauntClip);
    fields.Setting("walkClip", &MagaBossEnemy::_walkClip);
    fields.Setting("idleClip", &MagaBossEnemy::_idleClip);
    fields.State("dropped", &MagaBossEnemy::_dropped);
    fields.State("reachedDestination", &MagaBossEnemy::_reachedDestination);
    fields.State("canWalk", &MagaBossEnemy::_canWalk);
}

// The level and the destination lie outside the boss, so only the level that places it can set them.
void MagaBossEnemy::OnValidate() {
    if (!_rb || !_collider || !_animationPlayer) {
        throw ContentError("the boss needs its \"rb\", \"collider\" and \"animationPlayer\"");
    }
    if (_tauntClip == nullptr || _walkClip == nullptr || _idleClip == nullptr || _destroyClip == nullptr) {
        throw ContentError("the boss needs its \"tauntClip\", \"walkClip\", \"idleClip\" and \"destroyClip\"");
    }
}

void MagaBossEnemy::Start() {
    Time::SetTargetFrameRate(kBossFrameRate);
    // The walk is measured from here, so the boss must stand in its place before Start.
    _startPos = _rb->Position();
    StartRoutine(*this, TauntThenWalk());
}

Task<> MagaBossEnemy::TauntThenWalk() {
    _tauntClipTransition = {_tauntClip, kCrossFade, kTauntSpeed};
    const Ref<AnimationState> taunt = _animationPlayer->Play(_tauntClipTransition);
    // The taunt is over when the clip has played through once; at speed 0.45 a clip of 0.9 seconds
    // takes 2. A drop ends the wait early.
    co_await WaitUntil([&] { return _dropped || taunt->NormalizedTime() >= 1.0f; });
    // Without this the walk clip would replace the idle clip that Drop has started.
    if (_dropped) co_return;
    _walkClipTransition = {_walkClip, kCrossFade, WalkClipSpeed()};
    _animationPlayer->Play(_walkClipTransition);
    // Set last, so that Update does not move the body before the walk clip plays.
    _canWalk = true;
}

// So that the feet keep pace with the ground.
float MagaBossEnemy::WalkClipSpeed() const {
    const float speed = DistanceLeft() / _timeInSecondsToGetToDestination;
    return speed / (_unitsPerStep * GetTransform().LocalScale().x) / _walkClip->Length();
}

void MagaBossEnemy::Update() {
    if (_dropped || _reachedDestination || !_canWalk) return;
    DistanceLeft() <= kArrivalDistance ? ReachedDestination() : Walk();
}

void MagaBossEnemy::Walk() {
    // The position follows from the time walked and not from the last position. From 40 to 10 in
    // 30 seconds, x is 25 after 15 seconds, and the arrival distance of 0.5 is met at about 29.5.
    const float x = Lerp(_startPos.x, _destination->Position().x, _timeElapsed / _timeInSecondsToGetToDestination);
    // Setting the position overrides the physics, so the fall is added by hand; upward speed is
    // cut to 0 and cannot lift the boss.
    const float fall = std::min(_rb->Velocity().y, 0.0f) * Time::Delta();
    _rb->SetPosition({x, _rb->Position().y + fall});
    _timeElapsed += Time::Delta();
}

void MagaBossEnemy::ReachedDestination() {
    // Set before anything else, so that Update does not start the smash again in the next frame.
    _reachedDestination = true;
    ReachedDestinationEvent.Raise();
    _animationPlayer->Play({_destroyClip, kCrossFade, kSmashSpeed});
    // Started on the level controller and not on the boss, with a delay that lets the fists come
    // down first.
    StartRoutine(*_levelController, _levelController->ExplodeSlingshot(kSmashDelay));
}

void MagaBossEnemy::Drop() {
    // The first call sets the flag and goes on; a repeated call finds it set and leaves the
    // collider and the animation alone.
    if (std::exchange(_dropped, true)) return;
    // The width stays and only the height changes, to let the body sink to the ground.
    _collider->SetSize({_collider->Size().x, kDroppedHeight});
    _animationPlayer->Play(_idleClip);
    _canWalk = false;
}

}  // namespace game
