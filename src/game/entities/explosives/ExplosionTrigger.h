#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "game/core/Prelude.h"

namespace game {

/// The zone that sets off a `TriggerBasedExplosive`.
class ExplosionTrigger : public Component, public ITriggerListener {
public:
    static void Describe(Fields<ExplosionTrigger>& fields);

    void OnTriggerEnter(Collider& /*other*/) override { OnTriggerEvent.Raise(); }

    Event<> OnTriggerEvent;

private:
    void OnValidate() override;
    void Update() override;

    Ref<Collider> _trigger;
    bool _updateTrigger = false;  // for a zone that the end of ghost mode would make solid
};

}  // namespace game
