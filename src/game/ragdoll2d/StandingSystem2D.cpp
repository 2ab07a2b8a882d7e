/*
 * Decides when a 2D ragdoll stands, lies or gets up, and passes state changes on to its puppet.
 * Each frame, unless dead, it casts a ray for the ground; a fallen ragdoll that rests there goes
 * back to Active through SetState. A jump lengthens that ray and holds back getting up until its
 * tween ends.
 */
#include "game/ragdoll2d/StandingSystem2D.h"

#include <limits>

#include "engine/content/Fields.h"
#include "game/ragdoll2d/Brevmor2D.h"

namespace game {

void StandingSystem2D::Describe(Fields<StandingSystem2D>& fields) {
    fields.Setting("puppet", &StandingSystem2D::_puppet);
    fields.Setting("mainRigidBody", &StandingSystem2D::_mainRigidBody);
    fields.Setting("point", &StandingSystem2D::_point);
    fields.Setting("layer", &StandingSystem2D::_layer);
    fields.Setting("length", &StandingSystem2D::_length, Range::AtLeast(0));
    fields.State("state", &StandingSystem2D::_state);
    fields.State("onGround", &StandingSystem2D::_onGround);
    fields.State("lockActiveState", &StandingSystem2D::_lockActiveState);
    fields.Operation("MakeDead", &StandingSystem2D::MakeDead);
    fields.Operation("MakeDoll", &StandingSystem2D::MakeDoll);
    fields.Operation("RestoreLastState", &StandingSystem2D::RestoreLastState);
    fields.Operation("Jump", &StandingSystem2D::Jump);
}

void StandingSystem2D::OnValidate() {
    if (!_puppet || !_mainRigidBody || !_point) {
        throw ContentError("a standing system needs its \"puppet\", \"mainRigidBody\" and \"point\"");
    }
}

void StandingSystem2D::SetState(StandingState state) {
    if (state == _state) return;
    // RestoreLastState goes through here too, so it swaps the two states: after Active and Dead it
    // returns to Active, and a second call to Dead.
    _lastState = std::exchange(_state, state);
    switch (state) {
        case StandingState::Active:
            _puppet->GetUp();
            break;
        case StandingState::Dead:
            _puppet->Dead();
            break;
        case StandingState::Fall:
        case StandingState::Doll:
            _puppet->Fall();
            break;
        case StandingState::None:
            break;
    }
    // Raised last, so that listeners find the new state set and the puppet already told.
    OnChangingState.Raise(state);
}

void StandingSystem2D::Jump(float delta, float duration) {
    // Ends an earlier jump first, so that its delta is off the ray before the new one is added.
    _tween.Complete();
    IsJump = true;
    _gravityFactore = 0.0f;
    _length += delta;
    _tween = Tween::Play(*this).InRealTime().Pause(duration).Call([this, delta] {
        IsJump = false;
        _length -= delta;
    });
}

void StandingSystem2D::Update() {
    // A dead ragdoll keeps its last measured height and ground contact.
    if (_state == StandingState::Dead) return;
    MeasureGround();
    if (_state == StandingState::Fall && !IsJump) TryToGetUp();
}

void StandingSystem2D::MeasureGround() {
    const Vec2 origin = XY(_point->Position());
    const auto hits = Physics2D::RaycastInto(_hitCache, origin, -XY(_point->Up()), _length, _layer);
    _onGround = !hits.empty();
    // With the origin at y 2 and the hit at y 0.5 the height is 1.5.
    _height = _onGround ? origin.y - hits.front().point.y : std::numeric_limits<float>::max();
}

void StandingSystem2D::TryToGetUp() {
    if (Time::Now() < _lastCheck + CHECK_GETUP) return;
    // A failed check uses up the interval too, so a body that settles just after it waits for the
    // next one.
    _lastCheck = Time::Now();
    if (!_onGround || glm::length(_mainRigidBody->Velocity()) > MIN_VELOCITY_TO_GETUP) return;
    _gravityFactore = 0.0f;
    SetState(StandingState::Active);
}

}  // namespace game
