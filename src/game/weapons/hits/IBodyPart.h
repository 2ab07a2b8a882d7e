#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace engine {
struct RaycastHit;
}

namespace game {

/// A part of a body that bleeds and can be knocked out, as bullets, blows and blasts see it.
class IBodyPart {
public:
    virtual ~IBodyPart() = default;

    virtual void BodyPartHitByBullet(const RaycastHit& hitInfo) = 0;
    virtual void BodyPartHitByLaser(float damage, const Vec3& hitPoint, const Vec3& hitNormal) = 0;
    virtual void BodyPartDamageMelee(float damageAmount, const Vec3& pos, const Vec3& normal, bool addForce) = 0;

    /// Lowers the whole body's consciousness timer to at most `-knockEffect`.
    virtual void KnockOut(float knockEffect) = 0;
};

}  // namespace game
