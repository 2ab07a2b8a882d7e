#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"
#include "game/effects/ParticleId.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class IParticlesManager;
class SpawnableEntity;
class VeskoPlayHealth;

/// A blast that pushes bodies, knocks out humans, hurts `VeskoPlayHealth`s and sets off its close neighbours.
/// It may be asked for at any time and goes off once, in the next physics step.
class VeskoExplosion : public Component {
public:
    static void Describe(Fields<VeskoExplosion>& fields);

    /// Sets off the explosion on that very object, if it has one that hits may set off.
    static void DetonateIfSensitive(const GameObject& object);

    void Detonate() { Detonate(GetTransform().Position()); }
    void Detonate(const Vec3& position);
    void SetDetonation(bool shouldDetonate) { _shouldDetonate = shouldDetonate; }
    void SetParticleManager(IParticlesManager* particlesManager);

    /// Whether bullets, attacks and nearby blasts set it off.
    bool ExplodeFromBullet() const { return _explodeFromBullet; }
    bool HasDetonated() const { return _detonated; }

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void DetonateOnDeath();
    void Blast();
    void Reach(Collider& collider, Rigidbody& body);
    void KnockOut(const Rigidbody& body) const;
    void Hurt(const Collider& collider) const;
    void ShowEffect() const;

    Ref<SpawnableEntity> _entity;
    Ref<VeskoPlayHealth> _health;
    bool _explodeOnDeath = false;
    bool _explodeFromBullet = true;
    ParticleId _explosionParticleName;
    Ref<IParticlesManager> _particlesManager;
    bool _detonated = false;
    bool _shouldDetonate = false;
    bool _destroyOnExplode = false;
    float _radius = 5.0f;
    float _force = 10.0f;  // the impulse and the damage at the centre
    float _upwardsModifier = 0.0f;
    Vec3 _explosivePosition;
};

}  // namespace game
