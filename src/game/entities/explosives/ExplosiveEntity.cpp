/*
 * The blast visits every collider in a sphere on all layers, hurts by distance, kicks the lighter
 * bodies and tells each entity. Distances and kick directions are taken in the XY plane, so depth
 * adds nothing to the measured distance. The kick shrinks as mass grows.
 */
#include "game/entities/explosives/ExplosiveEntity.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void ExplosiveEntity::Describe(Fields<ExplosiveEntity>& fields) {
    fields.Base<ExplosiveBase>();
    fields.Setting("massThreshold", &ExplosiveEntity::_massThreshold, Range::Above(0));
    fields.Setting("minForceMultiplier", &ExplosiveEntity::_minForceMultiplier);
    fields.Setting("maxMassToExplode", &ExplosiveEntity::_maxMassToExplode);
    // Below 1 a heavy body would be kicked harder than a light one, and without bound.
    fields.Setting("massScalePow", &ExplosiveEntity::_massScalePow, Range::AtLeast(1));
}

void ExplosiveEntity::Blast(const Vec3& origin) {
    for (const Collider* collider : Physics3D::OverlapSphere(origin, _explosionRadius, kAllLayers)) {
        const Vec3 closestPoint = collider->ClosestPoint(origin);
        Hurt(*collider, glm::distance(XY(origin), XY(closestPoint)));
        // Only a body on the collider's own object is kicked, whereas `Hurt` and `Notify` also
        // search the parents.
        auto* body = collider->GetComponent<Rigidbody>();
        if (body != nullptr && body->Mass() < _maxMassToExplode) Kick(*body, origin, closestPoint);
        Notify(*collider);
    }
}

void ExplosiveEntity::Kick(Rigidbody& body, const Vec3& origin, const Vec3& closestPoint) const {
    const Vec2 lift{0.0f, Random::Value()};
    const Vec3 away = WithZ(XY(Normalized(body.Position() - origin)) + lift);
    // The same random lift goes into both directions, so it cannot by itself set them apart and
    // cause spin.
    const Vec3 struck = Normalized(WithZ(XY(Normalized(closestPoint - origin)) + lift));

    const float force = _explosionForce + static_cast<float>(Random::Range(-10, 10));
    const float massFactor = Lerp(1.0f, _minForceMultiplier, body.Mass() / _massThreshold);
    // The divisor grows exponentially: with the default power of 6.5, a mass of 50 divides by
    // about 2.55. Together with the default multiplier of 0.5, a force of 20 then gives a kick of
    // about 3.9.
    const float kick = force * massFactor / std::pow(_massScalePow, body.Mass() / 100.0f);

    body.SetVelocity(body.Velocity() + kick * away);
    // The cross product is zero when the struck point lies in the same direction as the body's
    // position, so only an off-centre hit spins the body.
    body.SetAngularVelocity(body.AngularVelocity() + kick * glm::cross(struck, away));
}

}  // namespace game
