#pragma once

#include "engine/physics3d/Collision.h"
#include "game/health/HealthBase.h"

namespace game {

/// The health that ray bullets, lasers, attack systems and `VeskoExplosion` act on. It takes no damage once dead.
class VeskoPlayHealth : public HealthBase {
public:
    static void Describe(Fields<VeskoPlayHealth>& fields);

    /// A fraction of the fragile pool as it was at the start, not clamped.
    float CurrentFragileHealthPercent() const { return FragileHealth() / _startFragileHealth; }

    virtual void DamageFromLaser(float damage, const Vec3& hitPoint, const Vec3& hitNormal, Transform& hitObj);
    void Damage(float damage, DamageType damageType) override;
    /// Impact damage: drains the fragile pool and raises no event.
    virtual void DamageFragile(float damage, const Collision& collision);

protected:
    void Start() override;

private:
    float _startFragileHealth = FragileHealth();
};

}  // namespace game
