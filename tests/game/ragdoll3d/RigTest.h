#pragma once

#include "game/ragdoll3d/Rig.h"
#include "support/EngineTest.h"

namespace game {

/// The shipped twelve-limb rig, without an entity or a health, on a floor.
class RigTest : public testing_support::EngineTest {
protected:
    using State = Rig::State;

    RigTest() {
        Build(R"({"layer": "Ground", "position": [0, -1], "components": {"BoxCollider": {"size": [80, 2, 2]}}})");
    }

    /// `ragdoll` overrides components of the rig's `Ragdoll` object.
    static Rig MakeRig(const Vec3& position = {}, const std::string& ragdoll = "") {
        return RigOf(
            Build(R"({"base": "characters/rig/biped", "children": {"Ragdoll": {"components": {)" + ragdoll + "}}}}",
                  {.position = position}));
    }

    static Rigidbody& Throw(const Vec3& from, const Vec3& velocity, float mass = 8.0f) {
        auto& crate =
            Build(R"({"components": {"Rigidbody": {}, "BoxCollider": {"size": [0.8, 0.8]}}})", {.position = from})
                .RequireComponent<Rigidbody>();
        crate.SetMass(mass);
        crate.SetVelocity(velocity);
        return crate;
    }
};

}  // namespace game
