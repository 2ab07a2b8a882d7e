#pragma once

#include "engine/physics3d/RaycastHit.h"
#include "game/effects/ParticleId.h"
#include "game/weapons/bullets/BulletBase.h"

namespace game {

class VeskoPlayHealth;

/// The sandbox's bullet: it casts a ray ahead, wounds body parts, hurts a `VeskoPlayHealth`, sets off explosions and
/// knocks bodies away. It never hits its shooter.
class VeskoPlayBullet : public BulletBase {
public:
    static void Describe(Fields<VeskoPlayBullet>& fields);

protected:
    virtual void HandleRealHit(const RaycastHit& hit);
    /// Removes the bullet after the hit that ended its flight.
    virtual void Vanish();

    void Ricochet(const RaycastHit& hit) const;
    /// The health that the hit may hurt, if there is one.
    static VeskoPlayHealth* VulnerableHealth(const RaycastHit& hit);
    float DrawDamage() const;
    void SetOffAndPush(const RaycastHit& hit) const;

    float _damageOutput = 0.0f;  // nominal; a health takes a little more or less

private:
    void SetDamage(float damage) override { _damageOutput = damage; }
    void Fly() override;

    void CastRay(float length);
    bool Stops(const RaycastHit& hit) const;

    ParticleId _ricParticleID;        // empty for none
    bool _useBulletDirAsRic = false;  // the ricochet flies back the way the bullet came, not off the surface
    bool _destroyOnCollide = true;
    bool _leftMuzzle = false;
};

}  // namespace game
