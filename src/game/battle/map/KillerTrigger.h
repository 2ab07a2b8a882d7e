#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "game/core/Prelude.h"

namespace game {

/// A zone that kills the state-machine soldiers whose limbs enter it.
class KillerTrigger : public Component, public ITriggerListener {
public:
    static void Describe(Fields<KillerTrigger>& fields);
    void OnTriggerEnter(Collider& other) override;

private:
    LayerMask _killableLayers;
};

}  // namespace game
