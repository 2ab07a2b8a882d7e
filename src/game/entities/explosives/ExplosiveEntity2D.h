#pragma once

#include "engine/physics2d/Rigidbody2D.h"
#include "game/entities/explosives/ExplosiveBase.h"

namespace game {

/// Throws a body away from `origin` and a little upward, at about `speed` whatever its mass, with a random spin.
void Fling2D(Rigidbody2D& body, const Vec3& origin, float speed);

/// A blast in the 2D physics: it hurts every `Health` in a circle and flings the bodies there.
class ExplosiveEntity2D : public ExplosiveBase {
public:
    static void Describe(Fields<ExplosiveEntity2D>& fields);

    void AddExplosionForce2D(Rigidbody2D& body, const Vec3& explosionPosition) const {
        Fling2D(body, explosionPosition, _explosionForce);
    }

private:
    void Blast(const Vec3& origin) override;
    Transform* SpawnEffect() override;

    float _extraScale = 0.0f;  // added to each axis of the effect's scale
};

}  // namespace game
