/*
 * Exposes an animal's clip settings and its idle and move operations to content, and makes sure
 * that there is a player to run them on. `Play` dereferences the player unchecked, so it relies on
 * this validation.
 */
#include "game/characters/animals/AnimalAnimationController.h"

#include "engine/content/Fields.h"

namespace game {

void AnimalAnimationController::Describe(Fields<AnimalAnimationController>& fields) {
    fields.Setting("animationPlayer", &AnimalAnimationController::_animationPlayer);
    fields.Setting("idleAnimation", &AnimalAnimationController::_idleAnimation);
    fields.Setting("moveAnimation", &AnimalAnimationController::_moveAnimation);
    fields.Operation("PlayIdleAnimation", &AnimalAnimationController::PlayIdleAnimation);
    fields.Operation("PlayMoveAnimation", &AnimalAnimationController::PlayMoveAnimation);
}

void AnimalAnimationController::OnValidate() {
    // A player set in content wins over the search.
    if (!_animationPlayer) _animationPlayer = GetComponentInChildren<AnimationPlayer>();
    if (!_animationPlayer) throw ContentError("an animal's clips need an AnimationPlayer");
}

}  // namespace game
