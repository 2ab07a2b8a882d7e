/*
 * This is the 2D counterpart of the blast: colliders in a circle are hurt, flung and notified in
 * turn. The fling is a free function, so other code can throw a body without an explosive, and the
 * blast calls it with its force as the speed. Mass plays no part in it.
 */
#include "game/entities/explosives/ExplosiveEntity2D.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Physics2D.h"

namespace game {

void Fling2D(Rigidbody2D& body, const Vec3& origin, float speed) {
    constexpr int kLeastExtraSpeed = -5;
    constexpr int kExtraSpeedBound = 10;
    constexpr float kMostSpin = 100.0f;  // degrees per second

    const float lift = Random::Value();
    const Vec2 away = Normalized(body.Position() - XY(origin));
    const float strength = speed + static_cast<float>(Random::Range(kLeastExtraSpeed, kExtraSpeedBound));
    // The lift is added after normalizing, so it adds upward speed without taking any from the
    // sideways throw: with a direction of (1, 0), a lift of 0.5 and a strength of 10, the body
    // gains (10, 5).
    body.SetVelocity(body.Velocity() + strength * Vec2(away.x, away.y + lift));
    body.SetAngularVelocity(body.AngularVelocity() + Random::Range(-kMostSpin, kMostSpin));
}

void ExplosiveEntity2D::Describe(Fields<ExplosiveEntity2D>& fields) {
    fields.Base<ExplosiveBase>();
    fields.Setting("extraScale", &ExplosiveEntity2D::_extraScale, Range::AtLeast(0));
}

Transform* ExplosiveEntity2D::SpawnEffect() {
    Transform* effect = ExplosiveBase::SpawnEffect();
    // The base gives null when there is no effect service, and the blast must go on without one.
    if (effect != nullptr) effect->SetLocalScale(effect->LocalScale() + _extraScale);
    return effect;
}

void ExplosiveEntity2D::Blast(const Vec3& origin) {
    for (const Collider2D* collider : Physics2D::OverlapCircle(XY(origin), _explosionRadius)) {
        Hurt(*collider, glm::distance(XY(origin), collider->ClosestPoint(XY(origin))));
        if (auto* body = collider->GetComponent<Rigidbody2D>()) AddExplosionForce2D(*body, origin);
        Notify(*collider);
    }
}

}  // namespace game
