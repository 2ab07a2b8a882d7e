/*
 * Checks how collisions turn into damage, first as a calculation and then in real falls. The first
 * test calls a handler directly with a collision filled in by hand, so that masses, speeds and
 * impulse are exact and no physics step disturbs them. Its damage event is wired to the fragile
 * pool, and the damage is read back from what that pool has lost. The second test drops bodies in
 * 3D and 2D from just below and just above the height at which they should break.
 */
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

#include "engine/physics2d/PhysicsListeners2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ImpactDamageTest = testing_support::EngineTest;

TEST_F(ImpactDamageTest, EachHandlerWeighsMassesAndSpeedsByItsOwnFormula) {
    struct Case {
        const char* handler;
        const char* settings;
        std::optional<float> otherSpeed;  // none for static geometry; the own body moves at 1
        float damage;
    };
    // A force of 10000 makes the base damage 1, the relative speed is 12 and the mass ratio 2 (0.625 when static).
    const std::array cases{
        Case{"Character", "", 2.0f, 48.0f},
        Case{"Character", R"("MIN_DAMAGE": 0,)", 1.0f, 1.0f},
        Case{"Character", R"("MIN_DAMAGE": 0,)", std::nullopt, 4.6875f},
        Case{"Character", "", std::nullopt, 0.0f},
        Case{"Entity", "", 2.0f, 48.0f},
        Case{"Entity", R"("damageMultiplier": 0.02,)", 1.0f, 24.0f},
        Case{"Entity", "", std::nullopt, 12.0f},
        Case{"Entity", R"("multipledMass": 0,)", std::nullopt, 0.0f},
        Case{"Entity", R"("multipledMass": 0,)", 2.0f, 48.0f},
    };
    for (const Case& c : cases) {
        // A speed of -1 in the trace marks a case with static geometry.
        SCOPED_TRACE(fmt::format("{} {} {}", c.handler, c.settings, c.otherSpeed.value_or(-1.0f)));
        // fmt reads single braces as placeholders, so those that belong to the JSON are doubled.
        // The handler's name and settings are filled in from the case.
        GameObject& own = Build(fmt::format(
            R"({{"components": {{"Rigidbody": {{"mass": 2}}, "VeskoPlayHealth": {{}}, "Vesko{}CollisionDamageHandler":
                {{ {} "onDamageEvent": [{{"target": ".", "call": "VeskoPlayHealth.DamageFragile"}}]}} }} }})",
            c.handler, c.settings));
        // The lack of a Rigidbody is what makes the other object static.
        GameObject& other = Build(c.otherSpeed ? R"({"components": {"BoxCollider": {}, "Rigidbody": {"mass": 4}}})"
                                               : R"({"components": {"BoxCollider": {}}})");
        own.RequireComponent<Rigidbody>().SetVelocity(kRight);
        if (c.otherSpeed) other.RequireComponent<Rigidbody>().SetVelocity(kUp * *c.otherSpeed);
        Collision collision;
        collision.collider = other.GetComponent<Collider>();
        // An impulse of 200 matches the force of 10000 at a step of 0.02 s. The relative velocity
        // is likewise set by hand and need not agree with the velocities given to the bodies.
        collision.impulse = kUp * 200.0f;
        collision.relativeVelocity = kUp * 12.0f;

        own.RequireComponent<ICollisionListener>().OnCollisionEnter(collision);
        if (std::string(c.handler) == "Entity") {
            own.RequireComponent<Rigidbody>().SetKinematic(true);
            own.RequireComponent<ICollisionListener>().OnCollisionEnter(collision);  // frozen, it feels nothing
        }

        const float left = own.RequireComponent<VeskoPlayHealth>().CurrentFragileHealthPercent();
        // The pool holds 100, so the lost share times 100 is the damage. If the kinematic repeat
        // had counted, the Entity cases with damage would come out too high.
        EXPECT_NEAR(100.0f * (1.0f - left), c.damage, 1e-3f);
    }
}

TEST_F(ImpactDamageTest, OnlyAHardLandingDrainsAHealthInEitherPhysics) {
    Build(R"({"position": [0, -0.5], "components": {"BoxCollider": {"size": [40, 1]},
                                                    "BoxCollider2D": {"size": [40, 1]}}})");
    // The ground's top is at y = 0 and the half added to the height makes up for half a box, so
    // height is the true length of the fall. With a fragile pool of 1, a small amount of damage is
    // enough to destroy the object.
    const auto drop = [](const std::string& body, float x, float height) {
        return Ref(Build(R"({"components": {"Health": {"fragileHealth": 1}, )" + body + "}}",
                         {.position = Vec3(x, height + 0.5f, 0.0f)})
                       .GetComponent<Health>());
    };
    const std::string in3D = R"("Rigidbody": {"mass": 2}, "BoxCollider": {}, "CollisionDamageHandler": {})";
    const std::string in2D = R"("Rigidbody2D": {}, "BoxCollider2D": {}, "RazirEvidadiCollisionDamageHandler": {})";
    // The thresholds are an impulse of 20 and a speed of 20: drops of 5.1 and of 20.4.
    const std::array soft{drop(in3D, -6.0f, 4.0f), drop(in2D, -2.0f, 18.0f)};
    const std::array hard{drop(in3D, 2.0f, 6.5f), drop(in2D, 6.0f, 23.0f)};

    // The longest fall, from 23, takes about 2.2 s, and the steps have to outlast it.
    Steps(130);

    for (const auto& health : soft) EXPECT_TRUE(health);
    for (const auto& health : hard) EXPECT_FALSE(health);
}

}  // namespace
}  // namespace game
