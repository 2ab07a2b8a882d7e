#pragma once

#include "engine/physics3d/CapsuleCollider.h"
#include "game/core/Prelude.h"
#include "game/health/IBullet.h"
#include "game/weapons/data/BulletDataSO.h"

namespace game {

class IParticlesManager;
class SpawnableEntity;

/// Base of the projectiles. They fly along their right axis, and a capsule along that axis gives their size.
class BulletBase : public Component, public IBullet {
public:
    static void Describe(Fields<BulletBase>& fields);

    /// Called right after the bullet is made. The particles and the shooter may be null.
    void Setup(const BulletDataSO& bulletData, float damageDelt, LayerMask hittableLayers,
               IParticlesManager* particlesManager, SpawnableEntity* shooter);

    Quat FlightRotation() const override { return GetTransform().Rotation(); }

protected:
    void OnValidate() override;
    virtual void SetDamage(float damage) = 0;
    /// One physics step of flight.
    virtual void Fly() = 0;

    /// The tips of the capsule, in world space.
    Vec3 Rear() const { return Tip(-1.0f); }
    Vec3 Front() const { return Tip(1.0f); }

    const BulletDataSO* _bulletData = nullptr;
    LayerMask _hittableLayers;
    Ref<IParticlesManager> _particlesManager;
    Ref<SpawnableEntity> _shooter;
    Ref<CapsuleCollider> _capsule;
    Vec3 _vel;           // the way of the current step
    bool _dead = false;  // it has hit, and neither flies nor ages any more

private:
    void FixedUpdate() override;
    void Update() override;

    Vec3 Tip(float side) const;
    bool IsFlying() const { return _bulletData != nullptr && !_dead; }

    float _timeAlive = 0.0f;
};

}  // namespace game
