#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "game/entities/explosives/ExplosiveBase.h"

namespace game {

/// A blast in the 3D physics: it hurts every `Health` in a sphere, and kicks and spins all but the heaviest bodies.
class ExplosiveEntity : public ExplosiveBase {
public:
    static void Describe(Fields<ExplosiveEntity>& fields);

private:
    void Blast(const Vec3& origin) override;
    void Kick(Rigidbody& body, const Vec3& origin, const Vec3& closestPoint) const;

    float _massThreshold = 1.0f;  // from this mass up the kick is at its reduced level
    float _minForceMultiplier = 0.5f;
    float _maxMassToExplode = 99.0f;
    float _massScalePow = 6.5f;  // every 100 of mass divide the kick by this
};

}  // namespace game
