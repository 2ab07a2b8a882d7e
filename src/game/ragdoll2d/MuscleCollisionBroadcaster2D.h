#pragma once

#include "engine/physics2d/PhysicsListeners2D.h"
#include "game/core/Prelude.h"

namespace game {

class Brevmor2D;

/// Passes the collisions of a muscle's body on to its ragdoll, which puts one on each of its bodies.
class MuscleCollisionBroadcaster2D : public Component, public ICollisionListener2D {
public:
    void Init(Brevmor2D& owner, size_t muscleIndex);
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Ref<Brevmor2D> _ragdoll;
    size_t _muscleIndex = 0;
};

}  // namespace game
