#pragma once

#include "game/ragdoll3d/SoldierPuppetController.h"
#include "support/EngineTest.h"

namespace game {

/// The shipped twelve-limb rig, without an entity or a health, on a floor.
class RigTest : public testing_support::EngineTest {
protected:
    using State = BehaviourCustomPuppet::State;

    struct Rig {
        GameObject& root;
        Puppet& puppet;
        BehaviourCustomPuppet& behaviour;

        Rigidbody& Limb(const std::string& name) const {
            const std::vector<Rigidbody*> bodies = root.GetComponentsInChildren<Rigidbody>();
            return **std::ranges::find(bodies, name, &Rigidbody::Name);
        }

        bool Is(State state) const { return behaviour.GetState() == state; }
        bool Stands() const {
            return Is(State::Puppet) && Limb("Head").Position().y - Limb("FootR").Position().y > 1.1f;
        }
        float Pin(int muscle) const { return puppet.Muscles()[muscle].state.pinWeightMlp; }

        template <class Measure>
        float Greatest(const Measure& measure) const {
            float greatest = -kInfinity;
            for (const Muscle& muscle : puppet.Muscles()) greatest = std::max(greatest, measure(muscle));
            return greatest;
        }
        float WorstGap() const {
            return Greatest([](const Muscle& muscle) { return muscle.Parent() >= 0 ? muscle.joint->Gap() : 0.0f; });
        }
        float TopSpeed() const {
            return Greatest([](const Muscle& muscle) { return glm::length(muscle.Body().Velocity()); });
        }
    };

    RigTest() {
        Build(R"({"layer": "Ground", "position": [0, -1], "components": {"BoxCollider": {"size": [80, 2, 2]}}})");
    }

    /// `ragdoll` overrides components of the rig's `Ragdoll` object.
    static Rig MakeRig(const Vec3& position = {}, const std::string& ragdoll = "") {
        return RigOf(
            Build(R"({"base": "characters/rig/biped", "children": {"Ragdoll": {"components": {)" + ragdoll + "}}}}",
                  {.position = position}));
    }

    static Rig RigOf(GameObject& root) {
        const auto& controller = root.RequireComponent<SoldierPuppetController>();
        return {root, controller.GetPuppet(), controller.GetPuppetBehavior()};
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
