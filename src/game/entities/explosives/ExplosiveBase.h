#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Prelude.h"
#include "game/effects/ParticleId.h"
#include "game/health/Health.h"

namespace game {

class IParticlesManager;

/// The protocol that the 3D and the 2D explosives share: any number of requests give one blast, in the next step.
class ExplosiveBase : public Component {
public:
    static void Describe(Fields<ExplosiveBase>& fields);

    virtual void Detonate() { _shouldDetonate = true; }
    /// Moves the object there first.
    void Detonate(const Vec3& posToExplode);
    virtual void DetonateOnDeath();
    void SetParticleManager(IParticlesManager* particlesManager);

protected:
    void OnValidate() override;
    void Awake() override;

    /// Acts on every collider within `_explosionRadius` of the origin.
    virtual void Blast(const Vec3& origin) = 0;
    /// Gives the effect's transform, or null when there is no effect service.
    virtual Transform* SpawnEffect();

    /// Hurts the `Health` at or above a collider, once in a blast, by the distance of its nearest point.
    void Hurt(const Component& collider, float distance);
    /// Raises the explosion event of the entity that a collider belongs to.
    static void Notify(const Component& collider);

    float _explosionRadius = 0.0f;
    float _explosionForce = 0.0f;  // a change of velocity

private:
    void FixedUpdate() override;
    void Explode();

    Ref<Health> _health;
    bool _destroyOnExplode = false;  // else only this component is switched off
    bool _explodeOnDeath = false;
    ParticleId _explosionParticleName;
    Curve _damageCurve;  // by closeness: 0 at the edge, 1 at the centre
    Ref<IParticlesManager> _particlesManager;
    bool _detonated = false;
    bool _shouldDetonate = false;
    std::vector<Ref<Health>> _objectsHurt;
};

}  // namespace game
