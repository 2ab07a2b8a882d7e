/*
 * Sets off 2D explosives among bodies built from JSON and checks health, velocity and whether the
 * charge survives. No particle manager is set here, so every blast logs one error, and the number
 * of those errors tells how many blasts took place.
 */
#include "game/entities/explosives/ExplosiveEntity2D.h"
#include "game/health/Health.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Explosives2DTest = testing_support::EngineTest;

TEST_F(Explosives2DTest, OneBlastHurtsEachHealthOnceAndFlingsAnyMassAlike) {
    const GameObject& victim = Build(R"({"components": {"Health": {}}, "children": {
        "Near": {"position": [1.5, 0], "components": {"Rigidbody2D": {"mass": 500, "gravityScale": 0}, "BoxCollider2D": {}}},
        "Far": {"position": [-3, 0], "components": {"Rigidbody2D": {"mass": 0.1, "gravityScale": 0}, "BoxCollider2D": {}}},
        "Hidden": {"layer": "IgnoreRaycast", "position": [0, -2],
                   "components": {"Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {}}}}})");
    auto& charge = Build(R"({"position": [9, 9], "components": {"ExplosiveEntity2D":
        {"explosionRadius": 4, "explosionForce": 30, "damageCurve": [[0, 0], [1, 80]], "explosionParticleName": "explosion"}}})")
                       .RequireComponent<ExplosiveEntity2D>();
    Steps();
    // The charge stands at (9, 9), so the hits prove that the blast is centred on the given point.
    // The second call must do nothing, which the single error confirms.
    charge.Detonate(Vec3());
    Steps();
    charge.Detonate();
    Steps();
    EXPECT_EQ(TakeError("_particlesManager is null!"), 1);
    EXPECT_FALSE(charge.IsEnabled());
    // The nearest edge of Near is 1 away: 1 - 1/4 is 0.75, and 0.75 of 80 is 60, leaving 40 of
    // 100. Hurting the shared health again for Far would take off more.
    EXPECT_NEAR(victim.RequireComponent<Health>().CurrentHealth(), 40.0f, 0.01f);
    for (const auto& [name, side] : {std::pair{"Near", 1.0f}, {"Far", -1.0f}}) {
        const Vec2 velocity = victim.Find(name)->RequireComponent<Rigidbody2D>().Velocity();
        EXPECT_NEAR(side * velocity.x, 32.0f, 7.0f);
        EXPECT_GE(velocity.y, 0.0f);
        // The fling points outward and between level and 45 degrees upward.
        EXPECT_LE(velocity.y, side * velocity.x);
    }
    EXPECT_EQ(victim.Find("Hidden")->RequireComponent<Rigidbody2D>().Velocity(), Vec2());
}

TEST_F(Explosives2DTest, AGrenadeGoesOffFromItsCriticalSpeedUp) {
    Build(R"({"components": {"BoxCollider2D": {"size": [20, 1]}}})");
    // Without gravity the set speed is the impact speed. The grenades fall 10 apart, so the one
    // that survives cannot touch the next.
    for (const float speed : {1.99f, 2.0f}) {
        const Ref<GameObject> grenade =
            Build(R"({"components": {"Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {},
            "ExplosiveEntityOnCollision2D": {"destroyOnExplode": true, "explosionParticleName": "explosion"}}})",
                  {.position = Vec3(speed < 2 ? -5 : 5, 1.5f, 0)});
        grenade->RequireComponent<Rigidbody2D>().SetVelocity({0, -speed});
        Seconds(0.5);
        EXPECT_EQ(static_cast<bool>(grenade), speed < 2.0f);
    }
    EXPECT_EQ(TakeError("_particlesManager is null!"), 1);
}

}  // namespace
}  // namespace game
