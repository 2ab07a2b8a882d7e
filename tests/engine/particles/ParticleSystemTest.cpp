/*
 * Builds particle systems from JSON settings, lets simulated time pass and checks the particles'
 * number, velocity, hits and resting state. A probe component on the same object records the stop
 * and collision callbacks. Long lifetimes are set where particles are counted late, so that none
 * dies before the count.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::Near;

struct ParticleProbe : Component, IParticleStopListener, IParticleCollisionListener {
    void OnParticleSystemStopped() override { ++stops; }
    void OnParticleCollision(GameObject& other) override {
        hitNames.push_back(other.Name());
        // Asks the system on its own object, so the probe must sit beside a ParticleSystem. The
        // list is replaced at each callback.
        events = RequireComponent<ParticleSystem>().GetCollisionEvents(other);
    }

    int stops = 0;
    std::vector<std::string> hitNames;
    std::vector<ParticleCollisionEvent> events;
};

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // The settings are the inside of the component's JSON object, without its outer braces.
    static ParticleSystem& BuildSystem(const std::string& settings, const Placement& placement = {}) {
        return *Build(R"({"components": {"ParticleSystem": {)" + settings + "}}}", placement)
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateAfterTheDelayAndAgainWhenReactivated) {
    ParticleSystem& system = BuildSystem(
        R"("emission": {"delay": 0.5, "duration": 1, "burst": 5, "rate": 10.5}, "motion": {"lifetime": [9, 9]})");
    Seconds(0.45);
    EXPECT_EQ(system.Particles().size(), 0U);
    Seconds(2);
    // One second at 10.5 gives 10 whole particles, and the burst adds 5. The half particle left
    // over is not emitted.
    EXPECT_EQ(system.Particles().size(), 15U);
    EXPECT_FALSE(system.IsEmitting());

    system.GetGameObject().SetActive(false);
    system.GetGameObject().SetActive(true);
    Seconds(0.55);
    // Reactivation drops the old 15 and starts the delay again. By 0.55 the rate has run for 0.05
    // seconds, about half a particle, so only the burst is there.
    EXPECT_EQ(system.Particles().size(), 5U);
}

TEST_F(ParticleSystemTest, LeavesAlongForwardInThePlaneElseAlongRightAndScalesAfterPlay) {
    // The first two rotations have a forward that lies in the plane. The other three look along z,
    // so their right decides: turning by -90 about z points it down, and 180 about y points it
    // left.
    const std::pair<Quat, Vec2> cases[] = {
        {LookRotation({-0.6f, 0.8f, 0}), {-0.6f, 0.8f}},
        {LookRotation(kUp), {0, 1}},
        {Quat(), {1, 0}},
        {FromEuler({0, 0, -90}), {0, -1}},
        {FromEuler({0, 180, 0}), {-1, 0}},
    };
    for (const auto& [rotation, direction] : cases) {
        ParticleSystem& system = BuildSystem(R"("emission": {"burst": 1, "spread": 0}, "motion": {"speed": [1, 1]})",
                                             {.rotation = rotation});
        system.GetTransform().SetLocalScale({2, 3, 0});
        Frames();
        // Speed 1 becomes 2, the x scale, in every direction, even straight up where the y scale
        // is 3.
        EXPECT_TRUE(Near(system.Particles().at(0).velocity, direction * 2.0f));
    }
}

TEST_F(ParticleSystemTest, AnnouncesItsEndOnceAfterItsChildrenHaveEnded) {
    GameObject& effect =
        Build(R"({"components": {"ParticleSystem": {"emission": {"burst": 1}, "motion": {"lifetime": [0.1, 0.1]}}},
        "children": {"Smoke": {"components": {"ParticleSystem": {"emission": {"looping": true, "rate": 60}}}}}})");
    const ParticleProbe& probe = effect.AddComponent<ParticleProbe>();
    Seconds(3);
    effect.GetComponent<ParticleSystem>()->Stop();
    Seconds(0.9);
    // The parent's one particle lived 0.1 seconds, but the looping child holds back the end. Stop
    // reaches the child too, and the single call comes between 0.9 and 1.4 seconds later.
    EXPECT_EQ(probe.stops, 0);
    Seconds(0.5);
    EXPECT_EQ(probe.stops, 1);
}

TEST_F(ParticleSystemTest, ReportsHitsOnSolidCollidersOncePerObjectAndFrame) {
    Build(R"({"name": "Fog", "position": [1, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    Build(R"({"name": "Wall", "position": [3, 0], "components": {"BoxCollider": {"size": [0.02, 4, 1]}}})");
    ParticleSystem& system = BuildSystem(
        R"("emission": {"burst": 3, "spread": 0}, "motion": {"speed": [50, 50], "collidesWith": "Default"})");
    const ParticleProbe& probe = system.GetGameObject().AddComponent<ParticleProbe>();
    Seconds(0.2);
    // The fog is a trigger and gives no hit. Three particles strike in the same frame, which makes
    // one callback with three events.
    EXPECT_EQ(probe.hitNames, std::vector<std::string>{"Wall"});
    ASSERT_EQ(probe.events.size(), 3U);
    // The near face lies at 3 - 0.02 / 2 = 2.99, and the normal points back at the particles.
    EXPECT_TRUE(Near(probe.events[0].intersection, {2.99f, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(probe.events[0].normal, -kRight, 0.01f));
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleSystemTest, DebrisComesToRestOnTheGround) {
    Build(R"({"layer": "Ground", "position": [0, -2.5], "components": {"BoxCollider": {"size": [50, 1, 1]}}})");
    ParticleSystem& system = BuildSystem(R"("emission": {"burst": 20},
        "motion": {"lifetime": [9, 9], "speed": [1, 5], "gravity": 1, "landing": "Bounce", "landsOn": "Ground"})");
    Seconds(4);
    ASSERT_EQ(system.Particles().size(), 20U);
    for (const Particle& particle : system.Particles()) {
        EXPECT_TRUE(particle.resting);
        // The ground's top is at -2.5 + 0.5 = -2.
        EXPECT_NEAR(particle.position.y, -2, 0.1f);
    }
}

}  // namespace
}  // namespace engine
