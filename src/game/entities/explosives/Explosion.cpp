/*
 * When it starts, this component looks once for the colliders in a sphere around its object, tells
 * the entities they belong to that they were in an explosion, and pushes their rigidbodies. It
 * deals no damage itself.
 */
#include "game/entities/explosives/Explosion.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/entities/EntityInteractionController.h"

namespace game {

void Explosion::Describe(Fields<Explosion>& fields) {
    fields.Setting("explosionSize", &Explosion::_explosionSize, Range::AtLeast(0));
    fields.Setting("explosionForce", &Explosion::_explosionForce);
    fields.Setting("explodableMask", &Explosion::_explodableMask);
}

// Not in `Awake`: the colliders of its own template, such as the pieces that it scatters, are not yet solid then.
void Explosion::Start() {
    constexpr float kUpwardsModifier = 0.5f;
    const Vec3 center = GetTransform().Position();
    for (const Collider* collider : Physics3D::OverlapSphere(center, _explosionSize, _explodableMask)) {
        Log::Debug("Testing against {}", collider->Name());
        // Both lookups climb from the collider to its parents, so a hit on a child piece reaches
        // the entity above it. Either may find nothing, and the other still runs.
        if (auto* controller = collider->GetComponentInParent<EntityInteractionController>()) {
            controller->Explode();
            Log::Debug("Interaction Explode {}", controller->Name());
        }
        if (auto* body = collider->GetComponentInParent<Rigidbody>()) {
            // `VelocityChange` leaves mass out of the push, so a crate and a pebble at the same
            // place gain the same speed.
            body->AddExplosionForce(_explosionForce, center, _explosionSize, kUpwardsModifier,
                                    ForceMode::VelocityChange);
        }
    }
}

}  // namespace game
