/*
 * Bundles a built character with its puppet and behaviour and measures it for the tests. `RigOf`
 * fills the bundle from the controller on the root object, and the measuring methods read the live
 * simulation on each call, so their results change as time passes.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ragdoll3d/SoldierPuppetController.h"

namespace game {

/// What tests measure on a character that is built on the twelve-limb rig.
struct Rig {
    using State = BehaviourCustomPuppet::State;

    // The bundle owns nothing. These references dangle once the root is destroyed, so a test that
    // outlives it must hold a `Ref` instead.
    GameObject& root;
    Puppet& puppet;
    BehaviourCustomPuppet& behaviour;

    Rigidbody& Limb(const std::string& name) const {
        const std::vector<Rigidbody*> bodies = root.GetComponentsInChildren<Rigidbody>();
        // The result is used without a check, so the name must belong to a body under the root.
        return **std::ranges::find(bodies, name, &Rigidbody::Name);
    }

    bool Is(State state) const { return behaviour.GetState() == state; }
    // The height check rejects a character that is in the puppet state but still lies or crouches.
    bool Stands() const { return Is(State::Puppet) && Limb("Head").Position().y - Limb("FootR").Position().y > 1.1f; }
    float Pin(int muscle) const { return puppet.Muscles()[muscle].state.pinWeightMlp; }

    template <class Measure>
    float Greatest(const Measure& measure) const {
        float greatest = -kInfinity;
        for (const Muscle& muscle : puppet.Muscles()) greatest = std::max(greatest, measure(muscle));
        return greatest;
    }
    float WorstGap() const {
        // A muscle without a parent has no joint gap to measure and counts as zero.
        return Greatest([](const Muscle& muscle) { return muscle.Parent() >= 0 ? muscle.joint->Gap() : 0.0f; });
    }
    float TopSpeed() const {
        return Greatest([](const Muscle& muscle) { return glm::length(muscle.Body().Velocity()); });
    }
};

inline Rig RigOf(GameObject& root) {
    const auto& controller = root.RequireComponent<SoldierPuppetController>();
    return {root, controller.GetPuppet(), controller.GetPuppetBehavior()};
}

}  // namespace game
