#pragma once

#include "engine/physics3d/Collision.h"
#include "game/core/Prelude.h"

namespace game {

/// The terms from which the impact handlers reckon the damage of a contact that has just begun.
struct Impact {
    /// Smaller damage does nothing.
    static constexpr float MIN_DAMAGE = 10.0f;
    static constexpr float kDamageMultiplier = 0.01f;
    /// What static geometry is taken to weigh.
    static constexpr float kMultipledMass = 1.25f;

    /// The other body is the one on the other collider's own object; without one `fallbackMass` stands in.
    static Impact Measure(const Rigidbody& own, const Collision& collision, float fallbackMass = kMultipledMass);

    /// Whether the own body met static geometry or a faster body.
    bool IsStruck() const { return !hasOtherBody || otherIsFaster; }

    float Damage(float speedFactor, float massFactor, float damageMultiplier) const {
        return speedFactor * massFactor * (force * damageMultiplier / 100.0f);
    }

    float force = 0.0f;  // the mean over the step
    float relativeSpeed = 0.0f;
    float massRatio = 1.0f;  // other over own
    bool hasOtherBody = false;
    bool otherIsFaster = false;
};

}  // namespace game
