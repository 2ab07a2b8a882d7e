#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/health/impacts/Impact.h"

namespace game {

/// Base of the handlers that weigh a beginning contact by speeds and masses and act when it passes a threshold.
class ImpactDamageHandler : public Component, public ICollisionListener {
public:
    static void Describe(Fields<ImpactDamageHandler>& fields);

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Awake() override { _rigidbody = GetComponent<Rigidbody>(); }

    virtual bool Evaluates(const Rigidbody& /*own*/) const { return true; }
    virtual float DamageOf(const Rigidbody& own, const Collision& collision) const = 0;
    virtual void Deal(float damage, const Collision& collision) = 0;

    float _damageMultiplier = Impact::kDamageMultiplier;
    Ref<Rigidbody> _rigidbody;

private:
    float _minDamage = Impact::MIN_DAMAGE;
};

}  // namespace game
