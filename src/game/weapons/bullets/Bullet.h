#pragma once

#include "engine/physics3d/RaycastHit.h"
#include "game/weapons/bullets/BulletBase.h"

namespace game {

class Health;

/// The battle mode's bullet: it sweeps its capsule along its way, hurts a `Health` and pushes what it hits.
class Bullet : public BulletBase {
public:
    static void Describe(Fields<Bullet>& fields);

protected:
    /// `healthOfObject` may be null.
    virtual void Collided(const RaycastHit& hit, Health* healthOfObject);

private:
    void Start() override;
    void SetDamage(float damage) override { _damageDelt = damage; }
    void Fly() override;

    /// Handles the hit, if it is one that stops the bullet.
    bool Counts(const RaycastHit& hit);
    bool CountsOnSurface(const RaycastHit& hit);

    float _damageDelt = 0.0f;
    LayerMask _bulletPushExclusionMask;
    Vec3 _transformRight;
};

}  // namespace game
