/*
 * Exercises the 3D explosives: damage by distance, kicks by mass, fuses, impact triggers and plain
 * shoves. Charge and Target build the two sides of a blast from JSON, and a physics step has to
 * pass between Detonate and its effects. Blasts counts the "explosion" objects in the scene, so it
 * depends on the particle manager that Charge hands over.
 */
#include <fmt/format.h>

#include <string>

#include "engine/content/Template.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/GamePauseManager.h"
#include "game/effects/ParticlesManager.h"
#include "game/entities/SpawnableEntity.h"
#include "game/entities/explosives/ExplosiveEntity.h"
#include "game/health/Health.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ExplosivesTest : public testing_support::EngineTest {
protected:
    /// A weightless charge of radius 4 and force 40, whose damage rises evenly from 0 to 80.
    ExplosiveEntity& Charge(const std::string& type, const std::string& settings = "", const std::string& rest = "",
                            const Vec3& position = {}) {
        // Doubled braces are literal ones for fmt. The settings go in front of other fields and
        // must end with a comma, while the rest follows a closed component and must begin with
        // one.
        auto& charge = Build(fmt::format(R"({{"components": {{"{}": {{ {} "explosionRadius": 4, "explosionForce": 40,
                                 "explosionParticleName": "explosion", "damageCurve": [[0, 0], [1, 80]]}} {} }} }})",
                                         type, settings, rest),
                             {.position = position})
                           .RequireComponent<ExplosiveEntity>();
        charge.SetParticleManager(&_particles);
        return charge;
    }

    static Rigidbody& Target(float x, float mass) {
        return Build(fmt::format(R"({{"position": [{}, 0], "components": {{"BoxCollider": {{}}, "Health": {{}},
                         "Rigidbody": {{"mass": {}, "gravityScale": 0}} }} }})",
                                 x, mass))
            .RequireComponent<Rigidbody>();
    }

    static float HealthOf(const Component& part) { return part.RequireComponent<Health>().CurrentHealth(); }
    static size_t Blasts() { return FindAll("explosion").size(); }

    ParticlesManager _particles{ShippedContent().Get<ProjectParticlesConfiguration>("config/particles")};
};

TEST_F(ExplosivesTest, OneBlastHurtsByNearnessAndKicksAllButTheHeaviest) {
    const Rigidbody& light = Target(1.5f, 1.0f);
    const Rigidbody& heavy = Target(-3.5f, 99.0f);
    const Rigidbody& beyond = Target(-4.6f, 1.0f);
    ExplosiveEntity& charge = Charge("ExplosiveEntity");
    Steps();

    // Two calls before the step must make one blast: at 60 damage each, a second hit would leave
    // light with less than the expected 40.
    charge.Detonate();
    charge.Detonate();
    EXPECT_EQ(Blasts(), 0U);
    Steps();

    EXPECT_NEAR(HealthOf(light), 40.0f, 0.1f);
    // The near face of heavy is 3 away: 1 - 3/4 is 0.25, which takes 20 off 100. For beyond the
    // face is 4.1 away, just outside the radius.
    EXPECT_NEAR(HealthOf(heavy), 80.0f, 0.1f);
    EXPECT_EQ(HealthOf(beyond), 100.0f);
    // Undoes the scaling by mass to recover the random force. The factor is about 0.49, so a force
    // of 40 gives a speed near 19.6.
    const float massFactor = 0.5f / std::pow(6.5f, 0.01f);
    const float force = light.Velocity().x / massFactor;
    EXPECT_NEAR(force, std::round(force), 0.01f) << "40 and a whole random number";
    // Admits the whole numbers from 30 to 49, that is 40 plus anything from -10 to 9.
    EXPECT_NEAR(force, 39.5f, 9.6f);
    EXPECT_GT(light.Velocity().y, 0.0f);
    EXPECT_EQ(heavy.Velocity(), Vec3());

    // Enabling a spent charge again must not let it explode a second time.
    charge.SetEnabled(true);
    charge.Detonate();
    Steps();
    EXPECT_EQ(Blasts(), 1U);
}

TEST_F(ExplosivesTest, AHealthIsHurtOnceButEachColliderRaisesTheExplosionEvent) {
    const GameObject& entity = Build(R"({"components": {"SpawnableEntity": {}, "Health": {"initialHealth": 90},
        "EntityInteractionController": {"explosionEvent": [{"target": ".", "call": "Health.Heal", "args": [1]}]},
        "BoxCollider": {}, "BoxCollider:second": {}, "SphereCollider": {}}})");
    Steps();
    ExplosiveEntity& charge = Charge("ExplosiveEntity", R"("destroyOnExplode": true,)", "", {50.0f, 0.0f, 0.0f});
    // Needed because the charge destroys itself, after which the plain reference must not be used.
    const Ref<ExplosiveEntity> remains = charge;
    charge.SetParticleManager(nullptr);

    charge.Detonate(Vec3());
    Steps();

    // The blast is centred on the entity and takes the full 80 once, while each of the three
    // colliders triggers one Heal of 1: 90 - 80 + 3 is 13.
    EXPECT_EQ(entity.RequireComponent<Health>().CurrentHealth(), 90.0f - 80.0f + 3.0f);
    EXPECT_FALSE(remains);
    EXPECT_EQ(TakeError("_particlesManager is null!"), 1);
}

TEST_F(ExplosivesTest, AFuseBurnsInGameTimeOnly) {
    Charge("TimeBasedExplosives");
    // The fuse is still burning after 1.9 seconds and two frames, and has gone off 0.15 seconds
    // later. The paused second would have ended it early, had it counted.
    Seconds(1.9);
    GamePauseManager::PauseGame();
    Seconds(1.0);
    GamePauseManager::ResumeGame();
    Frames(2);
    EXPECT_EQ(Blasts(), 0U);
    Seconds(0.15);
    EXPECT_EQ(Blasts(), 1U);
}

TEST_F(ExplosivesTest, AnImpactChargeNeedsASpeedOfTen) {
    Build(R"({"position": [2, 0], "components": {"BoxCollider": {"size": [1, 100]}}})");
    for (const float speed : {9.8f, 10.1f}) {
        // The faster charge flies 10 units higher, clear of the slower one that is left at the
        // wall. The wall is 100 high, so it stops both.
        const auto& charge =
            Charge("CollisionBasedExplosiveEntity", "", R"(, "SphereCollider": {}, "Rigidbody": {"gravityScale": 0})",
                   kUp * (speed > 10.0f ? 10.0f : 0.0f));
        charge.RequireComponent<Rigidbody>().SetVelocity(kRight * speed);
        Steps(15);
        EXPECT_EQ(Blasts(), speed > 10.0f ? 1U : 0U);
    }
}

TEST_F(ExplosivesTest, APlainExplosionShovesItsLayersWithoutHurting) {
    const Rigidbody& shoved = Target(2.0f, 50.0f);
    // At a mass of 1 this body would move easily, so its standing still is due to its layer, which
    // the mask leaves out.
    const Rigidbody& spared = Target(-2.0f, 1.0f);
    spared.GetGameObject().SetLayer(*Scene::Layers().Find("Weapon"));

    Build(R"({"components": {"Explosion": {"explodableMask": "Default"}}})");
    Steps();

    EXPECT_NEAR(glm::length(shoved.Velocity()), 6.25f, 0.2f);
    EXPECT_EQ(HealthOf(shoved), 100.0f);
    EXPECT_EQ(spared.Velocity(), Vec3());
}

}  // namespace
}  // namespace game
