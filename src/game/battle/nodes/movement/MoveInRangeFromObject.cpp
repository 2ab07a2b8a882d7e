/*
 * Brings a soldier to a random distance from an object. OnStart either bows out or has ChooseGoal
 * pick a spot, and OnUpdate then moves and plays a forward or back walk. Unless _updateGoalPos is
 * set, the spot stays put even if the object moves.
 */
#include "game/battle/nodes/movement/MoveInRangeFromObject.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Random.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {

void MoveInRangeFromObject::Describe(Fields<MoveInRangeFromObject>& fields) {
    fields.Base<MoveAction>();
    fields.Setting("minRange", &MoveInRangeFromObject::_minRange, Range::AtLeast(0));
    fields.Setting("maxRange", &MoveInRangeFromObject::_maxRange, Range::AtLeast(0));
    fields.Setting("objectToStayFrom", &MoveInRangeFromObject::_objectToStayFrom);
    fields.Setting("possibleObstacles", &MoveInRangeFromObject::_possibleObstacles);
    fields.Setting("enemyLayer", &MoveInRangeFromObject::_enemyLayer);
    fields.Setting("updateGoalPos", &MoveInRangeFromObject::_updateGoalPos);
    fields.Setting("ignoreIfNearestMelee", &MoveInRangeFromObject::_ignoreIfNearestMelee);
    fields.Setting("isFlipped", &MoveInRangeFromObject::_isFlipped);
    fields.Setting("animationPlayerComponent", &MoveInRangeFromObject::_animationPlayerComponent);
    fields.Setting("forwardInputClip", &MoveInRangeFromObject::_forwardInputClip);
    fields.Setting("backInputClip", &MoveInRangeFromObject::_backInputClip);
}

void MoveInRangeFromObject::OnStart() {
    if (!_objectToStayFrom.Get()) {
        ReportError("Object must be assigned");
        // Ends with success, so a missing object does not stop a sequence that holds this action.
        EndAction(true);
    } else if (_ignoreIfNearestMelee && FacesAnotherKindOfMelee()) {
        EndAction(true);
    } else {
        ChooseGoal();
    }
}

void MoveInRangeFromObject::OnUpdate() {
    const Ref<Transform> object = _objectToStayFrom.Get();
    // The object may vanish during the walk, and ChooseGoal reads it unchecked.
    if (!object) {
        EndAction(true);
        return;
    }
    if (_updateGoalPos) ChooseGoal();
    // A goal drawn anew each tick can land on either side of the soldier, so the object itself
    // then decides the direction.
    const bool towardRight = BodyX() < (_updateGoalPos ? object->Position().x : Agent().TargetLocation().x);
    if (!MoveAndArrive()) PlayWalk(towardRight);
}

// Needs the object to be set, which OnStart checks first. A missing weapon manager on either side
// answers no, and so do two weapons of the same type.
bool MoveInRangeFromObject::FacesAnotherKindOfMelee() const {
    const auto* own = Agent().GetComponentInParent<HeldWeaponManager>();
    const auto* other = _objectToStayFrom.Get()->GetGameObject().GetComponentInParent<HeldWeaponManager>();
    return own != nullptr && other != nullptr && own->CurrentWeaponType() != other->CurrentWeaponType() &&
           other->WeaponIsMelee();
}

void MoveInRangeFromObject::ChooseGoal() const {
    const float x = _objectToStayFrom.Get()->Position().x;
    // The sign keeps the goal on the soldier's side: with the object at 10, the soldier at 4 and a
    // draw of 3, it is -1 and the goal is 7.
    const auto side = static_cast<float>(Sign(BodyX() - x));
    HeadFor(x + side * Random::Range(_minRange.Get(), _maxRange.Get()), _possibleObstacles.Get(), _enemyLayer.Get());
}

void MoveInRangeFromObject::PlayWalk(bool towardRight) const {
    const Ref<AnimationPlayer> player = _animationPlayerComponent.Get();
    // Forward suits a way that matches the facing: right when not flipped, left when flipped.
    if (player) player->Play(towardRight != _isFlipped.Get() ? _forwardInputClip.Get() : _backInputClip.Get());
}

}  // namespace game
