/*
 * Gives physics tests short ways to build bodies from JSON fragments and a component that records
 * the callbacks its object receives. A test builds a Thing, Floor or Box, attaches a log with
 * Watch, lets time pass and then compares the recorded lines in order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "support/EngineTest.h"

namespace engine {

/// Writes down everything that the physics reports to its object.
struct PhysicsLog : Component, ICollisionListener, ITriggerListener, IJointBreakListener {
    // Impulse, velocity and contact are overwritten by each new hit, while the lines pile up.
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.collider->Name());
        impulse = collision.impulse;
        relativeVelocity = collision.relativeVelocity;
        contact = collision.contacts.front();
    }
    // Adds no line, since a resting contact would otherwise flood the log.
    void OnCollisionStay(const Collision& collision) override { stayImpulse = collision.impulse; }
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Name()); }
    void OnJointBreak(float /*force*/) override { lines.emplace_back("break"); }

    std::vector<std::string> lines;
    Vec3 impulse;
    Vec3 stayImpulse;
    Vec3 relativeVelocity;
    ContactPoint contact;
};

class Physics3DTest : public testing_support::EngineTest {
protected:
    using Lines = std::vector<std::string>;

    static constexpr float kGravity = 9.81f;

    // The components are pasted between braces, so pass bare JSON members.
    static GameObject& Thing(const std::string& name, const Vec3& position, const std::string& components) {
        return Build(R"({"name": ")" + name + R"(", "components": {)" + components + "}}", {.position = position});
    }

    /// Its top is y = 0.
    static GameObject& Floor(float thickness = 2.0f) {
        // Sinking the centre by half the thickness keeps the top at 0: a 0.1 thick floor sits at
        // -0.05.
        return Thing("floor", {0, -thickness / 2, 0},
                     fmt::format(R"("BoxCollider": {{"size": [80, {}, 2]}})", thickness));
    }

    static Rigidbody& Box(const Vec3& position, const std::string& body = "") {
        return Thing("box", position, R"("BoxCollider": {}, "Rigidbody": {)" + body + "}")
            .RequireComponent<Rigidbody>();
    }

    static PhysicsLog& Watch(const Component& part) { return part.GetGameObject().AddComponent<PhysicsLog>(); }
};

}  // namespace engine
