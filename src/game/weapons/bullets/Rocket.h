#pragma once

#include "game/weapons/bullets/Bullet.h"

namespace game {

/// A sweeping bullet that does no harm itself, but sets off the `ExplosiveEntity` on its object.
class Rocket : public Bullet {
private:
    void Collided(const RaycastHit& hit, Health* healthOfObject) override;
};

}  // namespace game
