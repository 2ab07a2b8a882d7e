/*
 * Runs small scenes through the 2D physics and compares the outcome with values worked out by
 * hand. Helpers build a floor whose top is at y = 0 and unit boxes with extra JSON, and a witness
 * component records collision and trigger callbacks. The numbers rest on a step of 0.02 seconds,
 * 50 to the second, while frames come 60 to the second. Tests with several bodies space them out
 * so that only the intended ones meet.
 */
#include <fmt/core.h>

#include <array>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsListeners2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::Near;

constexpr float kG = 9.81f;

struct Witness2D : Component, ICollisionListener2D, ITriggerListener2D {
    void OnCollisionEnter2D(const Collision2D& collision) override {
        ++enters;
        first = collision;
        normal = collision.contacts[0].normal;
        // Switches off its own object and destroys the other while the callback still runs, which
        // the engine must survive.
        if (vanishes) GetGameObject().SetActive(false);
        if (vanishes) Destroy(collision.collider->GetGameObject());
    }
    // Keeps the impulse of the latest step in contact, so it can still be read once the body
    // sleeps and no more calls come.
    void OnCollisionStay2D(const Collision2D& collision) override { resting = collision.impulse; }
    void OnTriggerEnter2D(Collider2D& /*other*/) override { ++inside; }
    void OnTriggerExit2D(Collider2D& /*other*/) override { --inside; }

    Collision2D first;
    Vec2 normal;
    Vec2 resting;
    // Counts every enter, so a contact that flickers would show as more than one.
    int enters = 0;
    // Enters minus exits: the number of colliders overlapping now, provided each enter is paired
    // with one exit.
    int inside = 0;
    bool vanishes = false;
};

class Physics2DTest : public testing_support::EngineTest {
protected:
    static GameObject& Floor() {
        return Build(R"({"position": [0, -0.5], "components": {"BoxCollider2D": {"size": [100, 1]}}})");
    }

    // The body text goes inside the Rigidbody2D object. The extra text follows the collider, so it
    // must start with a comma when it is not empty.
    static Rigidbody2D& Box(Vec2 at, const std::string& body = "", const std::string& more = "") {
        return Build(fmt::format(R"({{"components": {{"Rigidbody2D": {{{}}}, "BoxCollider2D": {{}}{}}}}})", body, more),
                     {.position = WithZ(at)})
            .RequireComponent<Rigidbody2D>();
    }

    static Witness2D& Watch(const Component& component) { return component.GetGameObject().AddComponent<Witness2D>(); }
};

TEST_F(Physics2DTest, FreeFallAndForcesFollowNewton) {
    Rigidbody2D& falling = Box({0, 0});
    Steps(50);
    EXPECT_NEAR(falling.Velocity().y, -kG, 1e-3f);
    // Stepping velocity first overshoots the exact fall: 9.81 * 0.0004 * (50 * 51 / 2) = 5.00
    // against 4.905, hence the wide tolerance.
    EXPECT_NEAR(falling.Position().y, -kG / 2.0f, 0.11f);

    // With mass 4 and a push of 10, Force gives 10 / 4 * 0.02 = 0.05, Acceleration 10 * 0.02 =
    // 0.2, Impulse 10 / 4 = 2.5 and VelocityChange 10. Force and Acceleration act for one step, so
    // the second step must add nothing.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.05f},
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 2.5f},
                                      {ForceMode::VelocityChange, 10.0f}}) {
        // The height depends on the speed, giving 11, 14, 60 and 210, so the boxes never touch.
        Rigidbody2D& body = Box({0, 10 + speed * 20}, R"("mass": 4, "gravityScale": 0)");
        body.AddForce({10, 0}, mode);
        Steps(2);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f);
    }
    falling.SetVelocity({kInfinity, 0});
    EXPECT_EQ(TakeError("not finite"), 1);
}

TEST_F(Physics2DTest, AShapeThatIsNotFiniteIsRefusedAndTheOldOneKept) {
    const std::function<void(GameObject&)> changes[] = {
        [](GameObject& box) { box.RequireComponent<BoxCollider2D>().SetSize({kInfinity, 1}); },
        [](GameObject& box) { box.RequireComponent<BoxCollider2D>().SetCenter({0, std::nanf("")}); },
        [](GameObject& box) { box.RequireComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {0, kInfinity}}); },
    };
    for (const auto& change : changes) {
        Rigidbody2D& body =
            Box({0, 0}, R"("gravityScale": 0)", R"(, "PolygonCollider2D": {"points": [[0, 0], [1, 0], [0, 1]]})");
        Steps();
        change(body.GetGameObject());
        Steps(2);
        EXPECT_EQ(TakeError("not finite"), 1);
        EXPECT_TRUE(Near(body.Position(), Vec2()));
        // This point lies in the box alone. The next one lies in both the box and the triangle, as
        // 0.4 + 0.4 < 1, so the two counts show that both old shapes are still there.
        EXPECT_EQ(Physics2D::OverlapCircle({-0.4f, -0.4f}, 0.0f).size(), 1U);
        EXPECT_EQ(Physics2D::OverlapCircle({0.4f, 0.4f}, 0.0f).size(), 2U);
        // The next case counts colliders at the same spot, so this body has to be gone first.
        Destroy(body.GetGameObject());
        Frames();
    }
}

TEST_F(Physics2DTest, APendulumKeepsItsPeriodAndAHingeCarriesTheWeight) {
    const Rigidbody2D& hanging = Box({9, 0}, R"("mass": 3)", R"(, "HingeJoint2D": {"anchor": [0, 2]})");
    // The tiny inertia makes the box swing almost like a point mass on a 2 unit string, which the
    // period formula assumes.
    Rigidbody2D& bob = Box({0, 0}, R"("inertiaScale": 0.01)", R"(, "HingeJoint2D": {"anchor": [0, 2]})");
    bob.SetVelocity({0.4f, 0});
    Steps(5);
    // The swing starts at x = 0 moving right, so it turns negative after half a period and
    // positive again after a whole one, at about 2.84 seconds. The clock is compared directly, so
    // nothing may run before the swing.
    ASSERT_TRUE(RunUntil([&] { return bob.Position().x < 0.0f; }, 3));
    ASSERT_TRUE(RunUntil([&] { return bob.Position().x > 0.0f; }, 3));
    EXPECT_NEAR(Time::Now(), 2.0f * kPi * std::sqrt(2.0f / kG), 0.05f);
    // The hinge pushes up with the weight it carries, 3 * 9.81 = 29.43.
    EXPECT_TRUE(Near(hanging.RequireComponent<HingeJoint2D>().CurrentForce(), Vec2(0, 3 * kG), 0.05f));
}

TEST_F(Physics2DTest, ACollisionKeepsMomentumAndIsReportedToBothSides) {
    Rigidbody2D& light = Box({0, 0}, R"("mass": 1, "gravityScale": 0)");
    Rigidbody2D& heavy = Box({2, 0}, R"("mass": 3, "gravityScale": 0)");
    const Witness2D& left = Watch(light);
    const Witness2D& right = Watch(heavy);
    light.SetVelocity({4, 0});
    // The gap between the faces is 1 unit, crossed at speed 4 in 0.25 seconds, and 25 steps are
    // 0.5 seconds.
    Steps(25);
    EXPECT_NEAR(light.Velocity().x + 3 * heavy.Velocity().x, 4.0f, 1e-3f);
    EXPECT_EQ(left.enters, 1);
    EXPECT_EQ(left.first.rigidbody, &heavy);
    // The heavy box started at rest, so the impulse on it equals its whole momentum.
    EXPECT_TRUE(Near(right.first.impulse, 3.0f * heavy.Velocity(), 0.01f));
    EXPECT_TRUE(Near(left.first.impulse, -right.first.impulse));
    // The relative velocity is the other body's minus one's own, here 4 - 0. The normal below
    // points from the other body towards the one being told.
    EXPECT_TRUE(Near(right.first.relativeVelocity, Vec2(4, 0), 0.01f));
    EXPECT_TRUE(Near(left.normal, Vec2(-1, 0), 0.01f));
}

TEST_F(Physics2DTest, AStackRestsWhereItWasLaidAndFallsWhenItsFootGoes) {
    Floor();
    std::vector<Rigidbody2D*> boxes;
    // Ten boxes with centres from 0.5 to 9.5, each just touching the one below.
    for (float y = 0.5f; y < 10.0f; y += 1.0f) boxes.push_back(&Box({0, y}));
    const Witness2D& top = Watch(*boxes.back());
    Seconds(6);
    EXPECT_TRUE(boxes.back()->IsSleeping());
    EXPECT_TRUE(Near(boxes.back()->Position(), Vec2(0, 9.5f), 0.05f));
    // At rest the top box needs its weight times the step as impulse: 1 * 9.81 * 0.02 = 0.196.
    EXPECT_NEAR(top.resting.y, kG * Time::StepLength(), 0.02f);

    Destroy(boxes.front()->GetGameObject());
    Seconds(1);
    // Taking out the lowest box must wake the sleeping ones above, which then drop by one box.
    EXPECT_NEAR(boxes.back()->Position().y, 8.5f, 0.1f);
}

TEST_F(Physics2DTest, FastBodiesDoNotTunnel) {
    Build(R"({"position": [10, 0], "components": {"Rigidbody2D": {"mass": 1000, "gravityScale": 0},
                                                   "BoxCollider2D": {"size": [0.1, 9]}}})");
    auto& pellet = Build(R"({"components": {"Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {"radius": 0.1}}})")
                       .RequireComponent<Rigidbody2D>();
    // This is 1.8 units a step, many times the wall's thickness of 0.1. In ten steps the pellet
    // would reach 18 if nothing stopped it. The wall's mass of 1000 keeps it almost in place.
    pellet.SetVelocity({90, 0});
    Steps(10);
    EXPECT_LT(pellet.Position().x, 10.0f);
}

TEST_F(Physics2DTest, AKinematicTriggerReportsAStaticFloor) {
    Floor();
    // The box reaches from -0.5 to 0.5 and so overlaps the floor from the start, without any move
    // to bring them together.
    Rigidbody2D& probe = Box({0, 0}, R"("isKinematic": true)");
    probe.RequireComponent<Collider2D>().SetTrigger(true);
    const Witness2D& witness = Watch(probe);
    Steps(3);
    EXPECT_EQ(witness.inside, 1);
    probe.SetPosition({0, 2});
    Steps();
    EXPECT_EQ(witness.inside, 0);
}

TEST_F(Physics2DTest, AStaticTriggerReportsStaticAndKinematicCollidersAndOtherTriggers) {
    const auto trigger = [](Vec2 at) -> Witness2D& {
        return Watch(Build(R"({"components": {"CircleCollider2D": {"isTrigger": true}}})", {.position = WithZ(at)})
                         .RequireComponent<Collider2D>());
    };
    const Witness2D& probe = trigger({0, 0});
    Build(R"({"position": [0, -0.8], "components": {"BoxCollider2D": {}}})");
    Box({0.8f, 0}, R"("isKinematic": true)");
    const Witness2D& other = trigger({-0.8f, 0.3f});
    Steps(3);
    // The probe meets the static box, the kinematic box and the other trigger, whose centre is
    // about 0.85 away. The other trigger reaches only the probe.
    EXPECT_EQ(probe.inside, 3);
    EXPECT_EQ(other.inside, 1);
}

TEST_F(Physics2DTest, AKinematicMoveCarriesWhatLiesOnIt) {
    Rigidbody2D& tray = Box({0, 0}, R"("isKinematic": true)");
    const Rigidbody2D& load = Box({0, 1});
    for (int step = 1; step <= 100; ++step) {
        // The target moves on by 0.01 before each step, which is 0.5 units a second, and ends at x
        // = 1. Jumping there at once would not show that the load is carried along.
        tray.MovePosition({0.01f * static_cast<float>(step), 0});
        Steps();
    }
    Steps(5);
    EXPECT_TRUE(Near(tray.Position(), Vec2(1, 0)));
    EXPECT_NEAR(load.Position().x, 1.0f, 0.05f);
}

TEST_F(Physics2DTest, HingeSpringsHoldAnArmLevelAndLimitsStopIt) {
    // Doubled braces are literal ones for fmt. The rule is filled in twice, once for the shoulder
    // hinge and once for the elbow, whose connected body is the parent.
    const std::string arm =
        R"({{"components": {{"Rigidbody2D": {{}}, "BoxCollider2D": {{"size": [0.6, 0.2], "center": [0.3, 0]}},
                                                "HingeJoint2D": {{{0}}}}},
        "children": {{"Forearm": {{"position": [0.6, 0],
            "components": {{"Rigidbody2D": {{}}, "BoxCollider2D": {{"size": [0.6, 0.2], "center": [0.3, 0]}},
                           "HingeJoint2D": {{"connectedBody": "..", {0}}}}}}}}}}})";
    const auto forearm = [&](const char* rule, float x) -> const Rigidbody2D& {
        // The pattern is a string built at run time, so it has to be wrapped in fmt::runtime to
        // pass the compile-time check.
        const GameObject& upper = Build(fmt::format(fmt::runtime(arm), rule), {.position = Vec3(x, 0, 0)});
        return upper.Find("Forearm")->RequireComponent<Rigidbody2D>();
    };
    const Rigidbody2D& sprung = forearm(R"("spring": {"spring": 600, "damper": 20})", 0);
    const Rigidbody2D& limited = forearm(R"("limits": {"min": -20, "max": 60})", 5);
    Seconds(4);
    EXPECT_NEAR(sprung.Rotation(), 0.0f, 5.0f);
    EXPECT_TRUE(sprung.IsSleeping());
    // Gravity turns both parts down to their limit, and the elbow's -20 adds to the shoulder's
    // -20.
    EXPECT_NEAR(limited.Rotation(), -40.0f, 5.0f);
    // The forearm is a child of a moving body, yet its transform must still agree with its own
    // body.
    EXPECT_TRUE(Near(XY(limited.GetTransform().Position()), limited.Position()));
}

TEST_F(Physics2DTest, ASpringThatWasSwitchedOffPullsBackToItsFirstPlace) {
    Rigidbody2D& body =
        Box({2, 3}, R"("gravityScale": 0)", R"(, "SpringJoint2D": {"frequency": 2, "dampingRatio": 1})");
    Steps();
    body.RequireComponent<SpringJoint2D>().SetEnabled(false);
    body.SetVelocity({3, 0});
    Steps(50);
    // With the spring off and no gravity the box coasts freely: 2 + 3 * 1 second = 5.
    EXPECT_NEAR(body.Position().x, 5.0f, 0.01f);
    body.RequireComponent<SpringJoint2D>().SetEnabled(true);
    // Enabling the joint on a kinematic body and then freeing it must not take x = 5 as the new
    // rest place. The box returns to (2, 3), where it was built.
    body.SetKinematic(true);
    Steps(5);
    body.SetKinematic(false);
    Seconds(2);
    EXPECT_TRUE(Near(body.Position(), Vec2(2, 3), 0.03f));
}

TEST_F(Physics2DTest, TransformsAreInterpolatedWithoutDisturbingTheBody) {
    Rigidbody2D& body = Box({0, 0}, R"("gravityScale": 0)");
    GameObject& parent = Build(R"({"position": [3, 1]})");
    body.SetVelocity({6, 0});
    // Lets a few steps pass before measuring.
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.GetTransform().Position().x;
        // Going in and out of a parent at (3, 1) must leave the world position and the
        // interpolation untouched.
        body.GetGameObject().SetParent(frame % 2 == 0 ? &parent : nullptr);
        Frames();
        // At speed 6 a frame is 6 / 60 = 0.1, while a step is 0.12. Without interpolation a frame
        // would show a move of 0.12 or none.
        EXPECT_NEAR(body.GetTransform().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(Physics2DTest, IgnoredPairsAndExcludedLayersPassThrough) {
    auto& floor = Floor().RequireComponent<Collider2D>();
    const Rigidbody2D& ignored = Box({0, 0.5f});
    const GameObject& excluding = Build(R"({"position": [3, 0.5],
        "components": {"Rigidbody2D": {}, "CircleCollider2D": {"excludedLayers": "Default"}}})");
    // The box is already lying on the floor when the pair is ignored, so an existing contact has
    // to be let go as well.
    Steps(5);
    Physics2D::IgnoreCollision(floor, ignored.RequireComponent<Collider2D>());
    Seconds(1);
    EXPECT_LT(ignored.Position().y, -2.0f);
    // The floor names no layer and so counts as Default, which this circle excludes.
    EXPECT_LT(excluding.GetTransform().Position().y, -2.0f);
}

TEST_F(Physics2DTest, QueriesAnswerNearestFirstAndSeeTransformWritesAtOnce) {
    Rigidbody2D& far = Box({0, 9});
    // A cup open at the top: walls from 2 to 2.5 and from 3.5 to 4, with a bottom from -1 to -0.5.
    // The hollow tells the true outline from its convex hull.
    auto& cup = Build(R"({"position": [3, 0], "components": {"PolygonCollider2D": {"points":
        [[-1, -1], [-1, 1], [-0.5, 1], [-0.5, -0.5], [0.5, -0.5], [0.5, 1], [1, 1], [1, -1]]}}})")
                    .RequireComponent<Collider2D>();
    Build(R"({"layer": "IgnoreRaycast", "position": [1, 0], "components": {"CircleCollider2D": {}}})");
    // No step runs after this, so the queries below must pick up the new place by themselves.
    far.SetPosition({6, 0});

    std::array<RaycastHit2D, 5> buffer;
    const auto hits = Physics2D::RaycastInto(buffer, {0, 0}, {2, 0});
    // The circle at x = 1 is skipped for its layer, and the cup counts once though the ray crosses
    // both walls.
    ASSERT_EQ(hits.size(), 2U);
    // The direction has length 2, but the distance is in world units, so it is 2 and not 1.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-3f);
    EXPECT_TRUE(Near(hits[1].point, Vec2(5.5f, 0), 1e-3f));
    // A zero direction tests just the starting point. This one is in the hollow and hits nothing;
    // the next is in the cup's bottom.
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {}, 10));
    EXPECT_EQ(Physics2D::Raycast({3, -0.8f}, {}, 10).value().collider, &cup);
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics2D::Raycast({6, 0}, {0, 1}).value().distance, 0.0f);

    // The far box begins 0.5 to the right of the point and the cup ends 1 to the left, so a radius
    // of 0.6 reaches one and 1.1 reaches both, nearer first.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 0.6f).size(), 1U);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 0}, 1.1f), (std::vector{far.GetComponent<Collider2D>(), &cup}));
    // The point lies in the hollow, 0.3 from the right wall and 0.7 from the left.
    EXPECT_TRUE(Near(cup.ClosestPoint({3.2f, 0.5f}), Vec2(3.5f, 0.5f)));
}

TEST_F(Physics2DTest, HitsAtTheSameDistanceComeInCreationOrderThoughTheFirstWokeLater) {
    GameObject& first = Build(R"({"name": "first", "active": false, "components": {"CircleCollider2D": {}}})");
    const GameObject& second = Build(R"({"name": "second", "components": {"CircleCollider2D": {}}})");
    // The first circle's collider wakes after the second's, so ordering by waking would put them
    // the wrong way round.
    first.SetActive(true);

    std::array<RaycastHit2D, 3> buffer;
    const auto hits = Physics2D::RaycastInto(buffer, {5, 0}, {-1, 0});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(&hits[0].collider->GetGameObject(), &first);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f),
              (std::vector{first.GetComponent<Collider2D>(), second.GetComponent<Collider2D>()}));
}

TEST_F(Physics2DTest, BodiesAndJointsMayGoFromInsideACallback) {
    const Ref<GameObject> floor = Floor();
    // The box starts 0.1 above the floor and lands within the 20 steps below.
    Watch(Box({0, 0.6f})).vanishes = true;
    const GameObject& chain = Build(R"({"position": [5, 9], "children": {
        "A": {"components": {"Rigidbody2D": {}, "BoxCollider2D": {}, "HingeJoint2D": {}}},
        "B": {"position": [0, -1], "components": {"Rigidbody2D": {}, "HingeJoint2D": {"connectedBody": "../A"}}}}})");
    Steps(20);
    EXPECT_FALSE(floor);
    // B's hinge is tied to this body and must let go when it is destroyed. B then falls freely
    // from 8 for one second, to about 3.
    Destroy(chain.Find("A")->RequireComponent<Rigidbody2D>());
    Steps(50);
    EXPECT_LT(chain.Find("B")->GetTransform().Position().y, 4.0f);
    // Only the body of A was destroyed, so its collider is still found where it hung.
    EXPECT_TRUE(Physics2D::Raycast({5, 9}, {}));
}

}  // namespace
