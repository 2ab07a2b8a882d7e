/*
 * Condenses a contact into the force, speed and mass terms that the damage handlers multiply.
 */
#include "game/health/impacts/Impact.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace game {

Impact Impact::Measure(const Rigidbody& own, const Collision& collision, float fallbackMass) {
    const Rigidbody* other = collision.collider->GetComponent<Rigidbody>();
    // An impulse of 2 over a step of 0.02 is a force of 100. Without another body, otherIsFaster
    // stays false.
    return {
        .force = glm::length(collision.impulse) / Time::StepLength(),
        .relativeSpeed = glm::length(collision.relativeVelocity),
        .massRatio = (other != nullptr ? other->Mass() : fallbackMass) / own.Mass(),
        .hasOtherBody = other != nullptr,
        .otherIsFaster = other != nullptr && SqrLength(other->Velocity()) > SqrLength(own.Velocity()),
    };
}

}  // namespace game
