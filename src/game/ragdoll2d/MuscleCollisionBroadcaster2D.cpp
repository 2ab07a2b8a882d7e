/*
 * Passes a body's collision starts to the ragdoll given to Init, together with the muscle's index;
 * before Init they are dropped.
 */
#include "game/ragdoll2d/MuscleCollisionBroadcaster2D.h"

#include "game/ragdoll2d/Brevmor2D.h"

namespace game {

void MuscleCollisionBroadcaster2D::Init(Brevmor2D& owner, size_t muscleIndex) {
    _ragdoll = owner;
    _muscleIndex = muscleIndex;
}

void MuscleCollisionBroadcaster2D::OnCollisionEnter2D(const Collision2D& collision) {
    if (_ragdoll) _ragdoll->OnMuscleCollision(_muscleIndex, collision);
}

}  // namespace game
