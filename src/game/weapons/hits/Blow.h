#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace game {

class Health;
class IBodyPart;
class VeskoPlayHealth;

/// One blow of a fist, a jaw or a hand weapon. It never lands on the attacker's own health or limbs.
/// Made on the spot for one hit test, and not kept.
class Blow {
public:
    /// The attacker's own healths are the first of each family at or above `attacker`.
    Blow(const Component& attacker, const Collider& volume, float damage);

    /// Hurts the health of that family at or above the collider, and tells whether it did.
    bool StrikeHealth(Collider& collider) const;
    bool StrikeVeskoHealth(Collider& collider) const;

    /// Wounds the part where its collider is nearest; a push goes along the volume's right axis.
    void Wound(IBodyPart& part, const Collider& collider, bool push) const;

    /// Hurts the first victim in the hitbox: a body part, or a health of a family that the attacker has itself.
    static bool Punch(const Component& attacker, const SphereCollider& hitbox, LayerMask layers, float damage);

private:
    template <class Family>
    bool Strike(Collider& collider, const Family* own) const;

    Vec3 PointOn(const Collider& collider) const;

    const Health* _ownHealth;
    const VeskoPlayHealth* _ownVeskoHealth;
    const Collider& _volume;
    float _damage;
};

}  // namespace game
