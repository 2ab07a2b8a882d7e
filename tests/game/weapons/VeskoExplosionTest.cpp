/*
 * Sets off explosions among targets at measured distances and checks the damage, the knock-out,
 * the chain to other charges and the fuse of a grenade. A charge is given its particle manager by
 * hand before it goes off, and its effects are read after a few physics steps.
 */
#include "game/entities/EntityInteractionController.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "support/CombatTest.h"

namespace game {
namespace {

using namespace testing_support;

class VeskoExplosionTest : public CombatTest {
protected:
    /// Of radius 5 and force 10, at the origin.
    VeskoExplosion& Charge() {
        return Armed(Build(R"({"components": {"VeskoExplosion": {"explosionParticleName": "explosion"}}})"));
    }

    VeskoExplosion& Armed(const GameObject& object) {
        auto& explosion = object.RequireComponent<VeskoExplosion>();
        explosion.SetParticleManager(&_particles);
        return explosion;
    }
};

TEST_F(VeskoExplosionTest, DamageFallsOffSquaredAndNeverRisesBeyondTheRadius) {
    // Halfway out the damage is 10 * (1 - 2.5 / 5)^2 = 2.5. The centre of the second target lies
    // beyond the radius, where squaring without a limit would yield a small loss again: (1 - 5.4 /
    // 5)^2 * 10 = 0.064. The third has no Rigidbody and is passed over.
    const GameObject& halfway = Target({2.5f, 0}, kVeskoHealth);
    const GameObject& reachingIn = Target({-5.4f, 0}, kVeskoHealth);
    const GameObject& bodiless =
        Build(R"({"position": [0, 2], "components": {"BoxCollider": {}, "VeskoPlayHealth": {}}})");
    VeskoExplosion& charge = Charge();
    charge.Detonate();
    // The second call must do nothing, or the loss would double and a second particle effect
    // appear.
    charge.Detonate();
    Steps(3);

    EXPECT_NEAR(Lost(halfway), 2.5f, 1e-4f);
    EXPECT_GT(VelocityOf(halfway).x, 0.0f);
    EXPECT_EQ(Lost(reachingIn) + Lost(bodiless), 0.0f);
    EXPECT_EQ(_particles.ActiveCount(), 1U);
}

TEST_F(VeskoExplosionTest, BodyPartsAreKnockedOutByCloseness) {
    const auto partAt = [](float x) { return Target({x, 0}, kBodyPart).GetComponent<NotingPart>(); };
    // The parts are placed and their pointers kept before the charge goes off, so that the effect
    // can be read from the same objects afterwards.
    const std::pair<NotingPart*, float> cases[] = {{partAt(0), 1000.0f}, {partAt(2), 2.5f}, {partAt(4), 0.0f}};
    Charge().Detonate();
    Steps();
    for (const auto& [part, effect] : cases) EXPECT_NEAR(part->knockOut, effect, 0.01f);
}

TEST_F(VeskoExplosionTest, OnlySensitiveNeighboursWithinAThirdOfTheRadiusGoOff) {
    // A radius of 0.1 keeps the neighbours from reaching one another, so whichever goes off was
    // set off by the main charge.
    const auto neighbour = [&](Vec2 position, const std::string& sensitive) -> VeskoExplosion& {
        return Armed(Target(
            position, R"("VeskoExplosion": {"radius": 0.1, "explosionParticleName": "dust", "explodeFromBullet": )" +
                          sensitive + "}"));
    };
    // A third of the radius is 5 / 3 = 1.667, which 1.5 is within and 1.7 is not. The last one is
    // near enough but not sensitive to bullets.
    const VeskoExplosion& near = neighbour({1.5f, 0}, "true");
    const VeskoExplosion& far = neighbour({-1.7f, 0}, "true");
    const VeskoExplosion& numb = neighbour({0, 1.5f}, "false");
    Charge().Detonate();
    Steps(3);
    EXPECT_TRUE(near.HasDetonated());
    EXPECT_FALSE(far.HasDetonated() || numb.HasDetonated());
}

TEST_F(VeskoExplosionTest, WithoutEffectsItStillHurtsAndSaysSo) {
    const GameObject& target = Target({1, 0}, kVeskoHealth);
    VeskoExplosion& charge = Charge();
    charge.SetParticleManager(nullptr);
    charge.Detonate();
    Steps();
    EXPECT_GT(Lost(target), 0.0f);
    // Taking the error also checks that it was logged once.
    EXPECT_EQ(TakeError("_particlesManager is null!"), 1);
}

TEST_F(VeskoExplosionTest, AGrenadeGoesOffSomeTimeAfterItsActivationOrAtItsDeath) {
    const Ref<GameObject> timed = Spawned(Make("explosives/grenade"));
    // Twenty units apart, so neither grenade can set off the other.
    const Ref<GameObject> crushed = Spawned(Make("explosives/grenade", {Vec3(20, 0, 0)}));
    // The fuse must start with the activation and not with the spawning, so three idle seconds
    // pass first. It then burns for between 2.4 and 2.6 s.
    Seconds(3);
    timed->RequireComponent<EntityInteractionController>().ToggleActivateEvent();
    crushed->RequireComponent<Health>().Damage(50, DamageType::Explosion);
    Seconds(2.4);
    EXPECT_TRUE(timed);
    EXPECT_FALSE(crushed);
    Seconds(0.2);
    EXPECT_FALSE(timed);
}

}  // namespace
}  // namespace game
