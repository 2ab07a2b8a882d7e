/*
 * Fires shipped bullets along the line y = 5 at targets placed ahead and compares the damage, push
 * and effects they leave. The fixture instantiates a bullet from its data, sets it up by hand and
 * treats the loss of its Ref as the end of its flight. Targets that have served are switched off,
 * since they would otherwise stop the next shot on the same line. The last test fires a whole gun
 * instead, for a minute, to check its rate, its spread and that its debris goes away.
 */
#include <set>

#include "game/entities/EntityInteractionController.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/bullets/BulletBase.h"
#include "support/CombatTest.h"

namespace game {
namespace {

using namespace testing_support;

class BulletTest : public CombatTest {
protected:
    /// A bullet of damage 10 that flies to the right from (0, 5).
    Ref<BulletBase> Fire(const std::string& id, SpawnableEntity* shooter = nullptr) {
        // Damage, layers, particles and shooter are passed in by hand, while the template and the
        // rest of the data come from the shipped configuration, so a change there can move the
        // numbers expected below.
        const auto& data = ShippedContent().Get<BulletDataSO>("config/bullets/" + id);
        BulletBase& bullet = Instantiate(data.BulletTemplate(), {Vec3(0, 5, 0)});
        bullet.Setup(data, 10.0f, kDefaultQueryLayers, &_particles, shooter);
        return bullet;
    }

    void FireAndWait(const std::string& id, SpawnableEntity* shooter = nullptr) {
        // The Ref turns false when the bullet is destroyed. A failed ASSERT leaves just this
        // helper, and the calling test runs on.
        const Ref<BulletBase> bullet = Fire(id, shooter);
        ASSERT_TRUE(RunUntil([&] { return !bullet; }, 5.0));
    }

    static GameObject& Ahead(float x, const std::string& components) { return Target({x, 5}, components); }
};

TEST_F(BulletTest, ARayBulletHurtsAndPushesTheFirstSolidThingThatIsNotItsShooter) {
    GameObject& shooter = Spawned(Ahead(1, std::string(kVeskoHealth) + R"(, "SpawnableEntity": {})"));
    // A trigger in the line of flight must not count as solid, nor may the shooter, whose body
    // stands in front of the muzzle point.
    Build(R"({"position": [2.5, 5], "components": {"BoxCollider": {"isTrigger": true}}})");
    const GameObject& first = Ahead(4, kVeskoHealth);
    const GameObject& second = Ahead(6, kVeskoHealth);
    FireAndWait("bullet", shooter.GetComponent<SpawnableEntity>());

    EXPECT_NEAR(Lost(first), 10.0f, 1.0f);
    EXPECT_NEAR(VelocityOf(first).x, 24.0f / 10.0f, 0.01f);
    EXPECT_EQ(Lost(shooter) + Lost(second), 0.0f);
    EXPECT_EQ(FindAll("ricochet").size(), 1U);
}

TEST_F(BulletTest, NoBulletSlipsThroughAThinPlankAtAnyDistance) {
    for (const char* id : {"rifle_bullet", "sweeping_bullet"}) {
        for (int i = 0; i < 12; ++i) {
            // Distances run from 0.05 to 0.05 + 0.13 * 11 = 1.48, so the plank, 0.02 thick, lies
            // at a different place within the stretch a bullet covers in one step.
            const float distance = 0.05f + 0.13f * static_cast<float>(i);
            GameObject& plank = Build(R"({"components": {"BoxCollider": {"size": [0.02, 1, 1]}, "VeskoPlayHealth": {},
                "Health": {}, "HealthLink": {}}})",
                                      {Vec3(distance, 5, 0)});
            FireAndWait(id);
            EXPECT_NEAR(Lost(plank), 10.0f, 1.0f) << id << " at " << distance;
            plank.SetActive(false);
        }
    }
}

TEST_F(BulletTest, ABulletHitsOnceEvenIfItsFrameHoldsSeveralSteps) {
    const GameObject& target = Ahead(0.9f, kVeskoHealth);
    Fire("pellet");
    // One call carries the whole 0.07 s, so the physics steps in it follow each other without a
    // new frame. A second hit would show as a loss of about 20.
    _engine->Frame(0.07);
    EXPECT_NEAR(Lost(target), 10.0f, 1.0f);
}

TEST_F(BulletTest, FleshShowsNoRicochetExceptFromALaser) {
    GameObject& limb = Ahead(2, R"("VeskoLimb": {})");
    FireAndWait("bullet");
    EXPECT_GT(Lost(limb), 0.0f);
    limb.SetActive(false);

    const auto& part = Ahead(2, kBodyPart).RequireComponent<NotingPart>();
    FireAndWait("bullet");
    EXPECT_EQ(part.bullets, 1);
    // No particle may be active after either shot, the one at the limb or the one at the body
    // part.
    EXPECT_EQ(_particles.ActiveCount(), 0U);

    FireAndWait("laser_bolt");
    EXPECT_EQ(part.burns, 10.0f);
    EXPECT_EQ(FindAll("laser_hit").size(), 1U);
}

TEST_F(BulletTest, AHiddenHealthStopsRayBulletsUnhurtAndLetsSweepingOnesPass) {
    const GameObject& hidden = Ahead(2, std::string(kHealth) + ", " + kVeskoHealth);
    // Both health families are on this object and both must be hidden, or the one left would take
    // the hit.
    for (HealthBase* health : hidden.GetComponents<HealthBase>()) health->SetCanCollide(false);
    const GameObject& behind = Ahead(6, kHealth);

    FireAndWait("sweeping_bullet");
    EXPECT_EQ(Lost(hidden), 0.0f);
    EXPECT_EQ(Lost(behind), 10.0f);
    // The push works out as 0.5 * 0.015 * 576 / 10 = 0.432, far below the 2.4 that the ray bullet
    // gives in the first test.
    EXPECT_NEAR(VelocityOf(behind).x, 0.5f * 0.015f * 24 * 24 / 10.0f, 0.01f);

    FireAndWait("bullet");
    EXPECT_EQ(hidden.RequireComponent<VeskoPlayHealth>().CurrentHealth(), 100.0f);
    EXPECT_GT(VelocityOf(hidden).x, 2.0f);
}

TEST_F(BulletTest, BothRocketsBlowUpWhereTheyHit) {
    for (const auto& [id, family] : {std::pair{"rocket", kVeskoHealth}, std::pair{"sweeping_rocket", kHealth}}) {
        SCOPED_TRACE(id);
        Build(R"({"position": [6.5, 5], "components": {"BoxCollider": {}}})");
        // The bystander stands 1.5 above the line of flight, so the rocket passes under it and
        // only the blast at the wall can hurt it or throw it upwards.
        GameObject& bystander = Target({5.5f, 6.5f}, family);
        FireAndWait(id);
        EXPECT_GT(Lost(bystander), 15.0f);
        EXPECT_GT(VelocityOf(bystander).y, 1.0f);
        // The near face of the wall is at 6.5 - 0.5 = 6. The last explosion in the list is taken
        // because that of the previous round may still be there.
        EXPECT_NEAR(FindAll("explosion").back()->GetTransform().Position().x, 6.0f, 0.25f);
        bystander.SetActive(false);
    }
}

TEST_F(BulletTest, AMinuteOfMinigunFireKeepsItsRateAndSpreadAndLeavesNothingBehind) {
    Build(R"({"position": [12, 0], "components": {"BoxCollider": {}}})");
    auto& gun = Spawned(Make("weapons/minigun")).RequireComponent<GunBase>();
    // Kinematic, so that a minute of recoil cannot move or turn the gun and distort the measured
    // angles.
    gun.RequireComponent<Rigidbody>().SetKinematic(true);
    int shots = 0;
    std::set<long> angles;
    gun.GunShotEvent.Add(&gun, [&] {
        ++shots;
        // The newest bullet is the last one found, so the event has to come after the bullet was
        // made. Headings are rounded to whole degrees, and the ordered set gives the extremes at
        // its two ends.
        angles.insert(std::lround(Heading(XY(FindAll("bullet").back()->GetTransform().Right()))));
    });

    auto& actions = gun.RequireComponent<EntityInteractionController>();
    actions.ToggleActivateEvent();
    Seconds(60);
    actions.ToggleActivateEvent();
    // 900 shots in 60 s are 15 a second.
    EXPECT_NEAR(shots, 900, 2);
    EXPECT_EQ(*angles.begin(), -6);
    EXPECT_EQ(*angles.rbegin(), 5);

    Seconds(6.1);
    EXPECT_TRUE(FindAll("bullet").empty() && FindAll("case").empty() && FindAll("ricochet").empty());
}

}  // namespace
}  // namespace game
