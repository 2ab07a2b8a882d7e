#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// Stops its body anew each step and holds it at the rotation it had when this was enabled.
class FreezeMe : public Component {
private:
    void OnEnable() override { _rot = RequireComponent<Rigidbody>().Rotation(); }

    void FixedUpdate() override {
        auto& body = RequireComponent<Rigidbody>();
        body.SetVelocity({});
        body.SetRotation(_rot);
    }

    Quat _rot;
};

}  // namespace game
