/*
 * Runs rigid bodies through falls, pushes, collisions, sleep, nesting, filters and triggers, and
 * compares them with textbook formulas or with the exact list of callbacks. Expected values use a
 * step of 0.02 s, so 50 steps make one second, and a default mass of 1. Several tests wait for a
 * body to fall asleep before they change something, because a sleeping body shows whether the
 * change wakes it.
 */
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3DTest.h"

namespace engine {
namespace {

using testing_support::Near;

TEST_F(Physics3DTest, FreeFallMatchesTheClosedFormAndLooksSmooth) {
    Rigidbody& box = Box({0, 0, 0});
    Rigidbody& light = Box({3, 0, 0}, R"("gravityScale": 0.5)");
    // One second of fall gives a speed of 9.81 and a drop of 4.905. Updating speed and then
    // position once per step would end 0.098 too low, outside the tolerance of 0.06.
    Steps(50);
    EXPECT_NEAR(box.Velocity().y, -kGravity, 0.01f);
    EXPECT_NEAR(box.Position().y, -kGravity / 2, 0.06f);
    EXPECT_NEAR(light.Velocity().y, -kGravity / 2, 0.01f);

    box.SetGravityScale(0.0f);
    box.SetVelocity({6, 0, 0});
    // Lets a few steps pass at the new speed, so that the frames measured below no longer blend in
    // the old motion.
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = box.GetTransform().Position().x;
        Frames();
        // At 6 units a second a frame of 1/60 s covers 0.1, but a physics step covers 0.12. The
        // shown transform has to be interpolated between steps, or it would stand still in some
        // frames and jump in others.
        EXPECT_NEAR(box.GetTransform().Position().x - before, 0.1f, 1e-3f) << "frame " << i;
    }
}

TEST_F(Physics3DTest, ForceModesAndRefusals) {
    // Speeds for a push of 8 on mass 4 with a step of 0.02: 8 / 4 * 0.02 = 0.04, 8 * 0.02 = 0.16,
    // 8 / 4 = 2 and plain 8.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.04f},
                                                 {ForceMode::Acceleration, 0.16f},
                                                 {ForceMode::Impulse, 2.0f},
                                                 {ForceMode::VelocityChange, 8.0f}};
    Rigidbody& box = Box({}, R"("mass": 4, "gravityScale": 0, "angularDrag": 0)");
    for (const auto& [mode, speed] : cases) {
        box.SetVelocity({});
        box.AddForce({8, 0, 8}, mode);
        // The second step proves that a force acts for one step and is then dropped; otherwise the
        // first two speeds would double. The push along z has no effect under the default
        // constraints.
        Steps(2);
        EXPECT_TRUE(Near(box.Velocity(), Vec3(speed, 0, 0)));
    }

    box.AddForceAtPosition({0, 2, 0}, box.Position() + Vec3(0.5f, 0, 0.5f), ForceMode::Impulse);
    // An arm of 0.5 times an impulse of 2 gives 1 about z, divided by the cube's inertia of mass /
    // 6. The equal share about x is held back by the constraints.
    EXPECT_TRUE(Near(box.AngularVelocity(), Vec3(0, 0, 1.0f / (4.0f / 6.0f))));
    box.SetAngularVelocity({0, 0, 500});
    Steps();
    // The spin is cut to its limit of 10 during the step.
    EXPECT_NEAR(box.AngularVelocity().z, 10.0f, 1e-3f);

    // Both calls must be refused with one error each and leave the body's state as it was, since a
    // single NaN would spread through the solver.
    box.AddForce({std::nanf(""), 0, 0});
    box.SetVelocity({kInfinity, 0, 0});
    Steps();
    EXPECT_EQ(TakeError("not finite"), 2);
    EXPECT_TRUE(IsFinite(box.Position()));
}

TEST_F(Physics3DTest, ExplosionFadesWithDistanceToTheNearestPoint) {
    Rigidbody& near = Box({1.5f, 0, 0}, R"("mass": 2)");
    Rigidbody& far = Box({-5, 0, 0});
    for (Rigidbody* box : {&near, &far}) box->AddExplosionForce(8, {}, 4, 0, ForceMode::Impulse);
    // The nearest face is 1 away, so 8 * (1 - 1/4) = 6, and 6 / 2 = 3. Measured to the centre it
    // would be 2.5. The other box starts 4.5 away, outside the radius of 4.
    EXPECT_TRUE(Near(near.Velocity(), Vec3(3, 0, 0)));
    EXPECT_TRUE(Near(far.Velocity(), Vec3()));
}

TEST_F(Physics3DTest, CollisionKeepsMomentumAndReportsItsImpulse) {
    Physics3D::SetGravity({});
    Rigidbody& heavy = Box({-2, 0, 0}, R"("mass": 3)");
    Rigidbody& light = Box({0, 0, 0});
    const PhysicsLog& log = Watch(light);
    heavy.SetVelocity({8, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !log.lines.empty(); }, 1));

    EXPECT_NEAR(3 * heavy.Velocity().x + light.Velocity().x, 24.0f, 1e-3f);
    // Without bounce the two boxes move on together: 3 * 8 / (3 + 1) = 6. The light box has mass
    // 1, so its speed equals the impulse it received.
    EXPECT_NEAR(light.Velocity().x, 6.0f, 0.3f);
    EXPECT_TRUE(Near(log.impulse, light.Velocity(), 0.01f));
    // Seen from the watched box: the velocity is the other's minus its own, and the normal points
    // from the other towards it.
    EXPECT_TRUE(Near(log.relativeVelocity, Vec3(8, 0, 0)));
    EXPECT_TRUE(Near(log.contact.normal, kRight));
}

TEST_F(Physics3DTest, CapsulesAndSpheresMeetAtTheirEndsAndSides) {
    struct Case {
        const char* other;
        // Offset from the rod, not a world position.
        Vec3 position;
        bool touches;
    };
    // The first body is a capsule along x from -0.5 to 0.5, 0.1 thick.
    const Case cases[] = {
        {R"("CapsuleCollider": {"radius": 0.1, "height": 1})", {0.59f, 0.3f, 0}, true},  // upright beside its end
        {R"("CapsuleCollider": {"radius": 0.1, "height": 1})", {0.75f, 0.3f, 0}, false},
        {R"("CapsuleCollider": {"radius": 0.1, "height": 1})", {-0.2f, 0.59f, 0}, true},  // standing on it
        {R"("CapsuleCollider": {"radius": 0.1, "height": 1})", {-0.2f, 0.7f, 0}, false},
        {R"("SphereCollider": {"radius": 0.2})", {-0.69f, 0, 0}, true},  // at its other end
        {R"("SphereCollider": {"radius": 0.2})", {0, 0.4f, 0}, false},
    };
    Physics3D::SetGravity({});
    float x = 0;
    for (const Case& test : cases) {
        // Each case gets its own place 5 further along, out of reach of the pairs left from
        // earlier cases.
        const Rigidbody& rod = Thing("rod", {x += 5, 0, 0}, R"("Rigidbody": {},
            "CapsuleCollider": {"radius": 0.1, "height": 1, "direction": "X"})")
                                   .RequireComponent<Rigidbody>();
        const PhysicsLog& log = Watch(rod);
        Thing("other", rod.Position() + test.position, std::string(test.other) + R"(, "Rigidbody": {})");
        Steps(3);
        // Touching cases overlap by 0.01, such as 0.59 - 0.1 = 0.49 against the rod's tip at 0.5;
        // the others leave a gap of at least 0.1.
        EXPECT_EQ(log.lines, test.touches ? Lines{"hit other"} : Lines{})
            << test.other << " at " << test.position.x << ", " << test.position.y;
    }
}

TEST_F(Physics3DTest, RestingContactBeginsOnceAndCarriesTheWeight) {
    Floor();
    const PhysicsLog& log = Watch(Box({0, 0.6f, 0}, R"("mass": 5)"));
    Seconds(3);
    EXPECT_EQ(log.lines, Lines{"hit floor"});
    // In one step the floor must give back what gravity adds: 5 * 9.81 * 0.02 = 0.98.
    EXPECT_NEAR(log.stayImpulse.y, 5 * kGravity * 0.02f, 0.02f);
}

TEST_F(Physics3DTest, BouncyBallKeepsItsShareOfSpeed) {
    Floor();
    auto& ball = Thing("ball", {0, 3, 0}, R"("Rigidbody": {},
        "SphereCollider": {"radius": 0.25, "material": {"bounciness": 0.8}})")
                     .RequireComponent<Rigidbody>();
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }, 2));
    // The ball falls 3 - 0.25 = 2.75 before it touches and arrives at 7.35, so it leaves at 5.88.
    // The floor has no material of its own, and the ball's bounciness must still count in full.
    EXPECT_NEAR(ball.Velocity().y, 0.8f * std::sqrt(2 * kGravity * 2.75f), 0.5f);
}

TEST_F(Physics3DTest, StackSleepsAndWakesWhenItsSupportGoes) {
    Floor();
    std::vector<Rigidbody*> stack;
    // The boxes start 0.01 apart and alternate by 0.03 sideways, so the stack has to settle and is
    // not perfectly aligned.
    for (int i = 0; i < 10; ++i) stack.push_back(&Box({0.03f * static_cast<float>(i % 2), 0.5f + 1.01f * i, 0}));
    Seconds(5);
    EXPECT_TRUE(stack.back()->IsSleeping());
    EXPECT_TRUE(Near(stack.back()->Position(), Vec3(0.03f, 9.5f, 0), 0.05f));

    // The top box sleeps on this one and must wake to drop by one box, from 9.5 to 8.5. The
    // destroyed body's pointer stays in the list, so use no entry but the last from here on.
    Destroy(stack[8]->GetGameObject());
    Seconds(1);
    EXPECT_NEAR(stack.back()->Position().y, 8.5f, 0.05f);
}

TEST_F(Physics3DTest, OnlyTouchingKeepsABodyAwakeBesideOneThatNeverSleeps) {
    Floor();
    for (const auto& [gap, keptAwake] : {std::pair(0.04f, false), std::pair(0.0f, true)}) {
        // The two pairs stand apart, so that the restless box of one cannot disturb the other.
        const float x = gap > 0 ? -3.0f : 3.0f;
        Box({x, 0.5f, 0}).SetSleepThreshold(0);
        const Rigidbody& beside = Box({x + 1 + gap, 0.5f, 0});
        Seconds(3);
        EXPECT_EQ(beside.IsSleeping(), !keptAwake) << "gap " << gap;
    }
}

TEST_F(Physics3DTest, FastBodiesDoNotTunnel) {
    Floor(0.1f);
    const char* shapes[] = {R"("SphereCollider": {"radius": 0.05})", R"("BoxCollider": {"size": [0.2, 2]})",
                            R"("CapsuleCollider": {"radius": 0.07, "height": 0.4})",
                            R"("BoxCollider:a": {"size": [0.3, 0.1]},
                               "BoxCollider:b": {"size": [0.3, 0.1], "center": [0.3, 0]})"};
    float x = 0;
    for (const char* shape : shapes) {
        auto& body =
            Thing("dart", {x += 4, 5.3f, 0}, std::string(shape) + R"(, "Rigidbody": {})").RequireComponent<Rigidbody>();
        const PhysicsLog& log = Watch(body);
        // At 95 units a second a step covers 1.9, nineteen times the floor's thickness, so
        // checking the end positions of a step alone would miss the floor.
        body.SetVelocity({0, -95, 0});
        Steps(20);
        EXPECT_GT(body.Position().y, 0.0f) << shape;
        // Stopping a mass of 1 at this speed takes about 95; a much smaller impulse would mean
        // that the floor caught just part of the motion.
        EXPECT_GT(log.impulse.y, 70.0f) << shape;
    }
}

TEST_F(Physics3DTest, KinematicMoveCarriesWhatLiesOnIt) {
    auto& belt = Thing("belt", {0, -0.5f, 0}, R"("Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": [20, 1]})")
                     .RequireComponent<Rigidbody>();
    Rigidbody& load = Box({0, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return load.IsSleeping(); }, 3));
    for (int i = 0; i < 50; ++i) {
        const Vec3 home = belt.Position();
        // Teleports the belt back without giving it speed, then moves it home during the step:
        // 0.04 / 0.02 = 2 units a second. The belt ends where it began, yet its surface drags the
        // load along. Swapping the two calls would lose the motion.
        belt.SetPosition(home - kRight * 0.04f);
        belt.MovePosition(home);
        Steps();
    }
    EXPECT_NEAR(load.Velocity().x, 2.0f, 0.05f);
    EXPECT_TRUE(Near(belt.GetTransform().Position(), Vec3(0, -0.5f, 0)));
}

TEST_F(Physics3DTest, NestedBodiesFollowTeleportsButNotTheirParentsFlight) {
    GameObject& root = Build(R"({"components": {"Rigidbody": {"gravityScale": 0}}, "children": {
        "free": {"position": [2, 0], "components": {"Rigidbody": {"gravityScale": 0}}, "children": {
            "mark": {"position": [0, 1]},
            "deep": {"position": [1, 0], "components": {"Rigidbody": {"gravityScale": 0}}}}},
        "held": {"position": [0, 2], "components": {"Rigidbody": {"isKinematic": true}}}}})");
    auto& parent = root.RequireComponent<Rigidbody>();
    Steps(150);  // long enough for all to fall asleep; a sleeping body is shown only when something above it moves
    ASSERT_TRUE(Find("deep").RequireComponent<Rigidbody>().IsSleeping());
    parent.SetVelocity({0, 1, 0});
    Steps(50);
    parent.SetVelocity({});
    Steps(2);
    // The parent has flown up by 1. Dynamic children keep their place in the world, mark goes with
    // its own body free, and the kinematic held rides along to 2 + 1 = 3.
    EXPECT_TRUE(Near(Find("free").GetTransform().Position(), Vec3(2, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(Find("mark").GetTransform().Position(), Vec3(2, 1, 0), 1e-3f));
    EXPECT_TRUE(Near(Find("deep").GetTransform().Position(), Vec3(3, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(Find("held").RequireComponent<Rigidbody>().Position(), Vec3(0, 3, 0), 1e-3f));

    // Each body is moved in turn and must end one unit to the right, not two: the parent's new
    // position may not be added to its children's.
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) body->SetPosition(body->Position() + kRight);
    Steps();
    EXPECT_TRUE(Near(Find("free").GetTransform().Position(), Vec3(3, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(Find("mark").GetTransform().Position(), Vec3(3, 1, 0), 1e-3f));
    root.GetTransform().SetEulerAngles({0, 180, 0});
    Steps();
    // Turning the transform does carry the children: the root is at x = 1 and free at 3, so half a
    // turn puts it at 1 - 2 = -1.
    EXPECT_TRUE(Near(Find("free").RequireComponent<Rigidbody>().Position(), Vec3(-1, 0, 0), 1e-3f));
}

TEST_F(Physics3DTest, AColliderBelongsToTheNearestBodyThatIsSwitchedOn) {
    GameObject& root = Build(R"({"components": {"Rigidbody": {"gravityScale": 0}}, "children": {
        "inner": {"components": {"Rigidbody": {"enabled": false}, "BoxCollider": {}}}}})");
    const auto& collider = Find("inner").RequireComponent<Collider>();
    auto& outer = root.RequireComponent<Rigidbody>();
    auto& inner = Find("inner").RequireComponent<Rigidbody>();
    for (const bool innerOn : {false, true}) {
        // No step follows, so ownership must change at once for the collider, for queries and for
        // the body's own list.
        inner.SetEnabled(innerOn);
        const Rigidbody* owner = innerOn ? &inner : &outer;
        EXPECT_EQ(collider.AttachedRigidbody(), owner) << innerOn;
        EXPECT_EQ(Physics3D::Raycast({0, 0, -5}, kForward, 10)->rigidbody, owner) << innerOn;
        EXPECT_EQ(outer.AttachedColliders().size(), innerOn ? 0U : 1U) << innerOn;
    }
}

TEST_F(Physics3DTest, FiltersTakeEffectOnRestingBodies) {
    auto& floor = Floor().RequireComponent<Collider>();
    // Five ways to end the contact with the floor. Each must wake the sleeping box, which
    // otherwise would go on resting on nothing.
    const std::function<void(Collider&)> filters[] = {
        [&](Collider& box) { Physics3D::IgnoreCollision(floor, box); },
        [&](Collider& box) { box.SetExcludedLayers(LayerMask::Of(0)); },
        [&](Collider& box) { box.GetGameObject().SetLayer(*Scene::Layers().Find("Bullet")); },
        [&](Collider& box) { box.SetTrigger(true); }, [&](Collider& box) { box.SetEnabled(false); }};
    for (const auto& filter : filters) {
        Rigidbody& box = Box({0, 0.5f, 0});
        ASSERT_TRUE(RunUntil([&] { return box.IsSleeping(); }, 3));
        filter(box.RequireComponent<Collider>());
        Seconds(1);
        EXPECT_LT(box.Position().y, -3.0f);
    }
}

TEST_F(Physics3DTest, EachPieceOfABodyHasItsOwnFilterAndReports) {
    auto& floor = Floor().RequireComponent<Collider>();
    GameObject& table = Build(R"({"position": [0, 3], "components": {"Rigidbody": {}}, "children": {
        "top": {"components": {"BoxCollider": {}}},
        "leg": {"position": [0, -1], "components": {"BoxCollider": {}}}}})");
    Physics3D::IgnoreCollision(floor, Find("leg").RequireComponent<Collider>());
    const PhysicsLog& log = Watch(floor);
    Seconds(2);
    // The top rests at 0.5 while the leg hangs inside the floor; a leg that still collided would
    // hold the table at 1.5.
    EXPECT_NEAR(table.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(log.lines, Lines{"hit top"});
}

TEST_F(Physics3DTest, KinematicTriggerReportsAStaticFloorToBothSides) {
    const PhysicsLog& floorLog = Floor().AddComponent<PhysicsLog>();
    GameObject& ghost = Build(R"({"position": [0, 0.3], "components": {"Rigidbody": {"isKinematic": true}},
        "children": {"probe": {"components": {"SphereCollider": {"isTrigger": true}}}}})");
    const PhysicsLog& log = ghost.AddComponent<PhysicsLog>();
    Steps(3);
    ghost.GetTransform().SetPosition({0, 0.5f, 0});  // merely touching
    Steps();
    // The probe belongs to the child, but its parent's body receives the calls. The floor is told
    // the name of the collider, not of the body. Touching at exactly 0.5 counts as having left.
    EXPECT_EQ(log.lines, (Lines{"enter floor", "exit floor"}));
    EXPECT_EQ(floorLog.lines, (Lines{"enter probe", "exit probe"}));
}

TEST_F(Physics3DTest, AStaticTriggerReportsStaticAndKinematicCollidersAndOtherTriggers) {
    const PhysicsLog& log = Thing("probe", {}, R"("SphereCollider": {"isTrigger": true})").AddComponent<PhysicsLog>();
    Thing("wall", {0, -0.8f, 0}, R"("BoxCollider": {})");
    Thing("lift", {0.8f, 0, 0}, R"("BoxCollider": {}, "Rigidbody": {"isKinematic": true})");
    const PhysicsLog& ghost =
        Thing("ghost", {-0.8f, 0.3f, 0}, R"("SphereCollider": {"isTrigger": true})").AddComponent<PhysicsLog>();
    Steps(3);
    EXPECT_EQ(log.lines, (Lines{"enter wall", "enter lift", "enter ghost"}));
    // The wall's nearest corner is 0.67 from the ghost's centre, outside its radius of 0.5, so the
    // probe is its one partner.
    EXPECT_EQ(ghost.lines, Lines{"enter probe"});
}

TEST_F(Physics3DTest, ListenersMayTearDownWhatTheyHit) {
    struct Wrecker : Component, ICollisionListener {
        void OnCollisionEnter(const Collision& collision) override {
            collision.collider->GetGameObject().SetActive(false);
            Destroy(collision.collider->GetGameObject());
            Destroy(GetGameObject());
            Physics3D::OverlapSphere({}, 5);
        }
    };
    Floor();
    // Neighbours overlap by 0.1 and the floor by 0.05, so many contacts begin in the same step and
    // later ones may involve objects that an earlier callback has already destroyed.
    for (int i = 0; i < 4; ++i) Box({0.9f * i, 0.45f, 0}).GetGameObject().AddComponent<Wrecker>();
    Steps(5);
    EXPECT_TRUE(Physics3D::OverlapSphere({}, 50).empty());
}

TEST_F(Physics3DTest, SameInputGivesTheSameHeap) {
    const auto heap = [this] {
        // Both runs must start from the same fresh state. It also ends the previous run's bodies,
        // which is why positions are returned by value.
        Restart();
        Floor();
        std::vector<Rigidbody*> boxes;
        for (int i = 0; i < 40; ++i) boxes.push_back(&Box({0.6f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0}));
        Seconds(5);
        std::vector<Vec3> positions;
        for (const Rigidbody* box : boxes) positions.push_back(box->Position());
        return positions;
    };
    const std::vector<Vec3> first = heap();
    // Compared without tolerance: one differing bit in 250 steps fails the test.
    EXPECT_EQ(first, heap());
}

}  // namespace
}  // namespace engine
