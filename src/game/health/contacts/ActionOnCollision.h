#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// Raises an event list while its body runs into something with enough energy of its own.
class ActionOnCollision : public Component, public ICollisionListener {
public:
    static void Describe(Fields<ActionOnCollision>& fields);

    void OnCollisionEnter(const Collision& /*collision*/) override { CalculateCollisionForce(); }
    void OnCollisionStay(const Collision& /*collision*/) override { CalculateCollisionForce(); }

    void CalculateCollisionForce() { OnCollisionF(0.5f * _rb->Mass() * SqrLength(_lastVel)); }
    void OnCollisionF(float energy);

private:
    void OnValidate() override;
    void FixedUpdate() override { _lastVel = _rb->Velocity(); }

    Ref<Rigidbody> _rb;
    Vec3 _lastVel;                  // from before the contact was resolved
    float _activationForce = 0.0f;  // the kinetic energy to exceed
    Event<> _action;
};

}  // namespace game
