/*
 * Checks the 2D ragdoll: physics bodies that follow animated bones, and the standing system that
 * decides when the puppet is active, fallen or dead. The simplest tests use Limb(), one bone and
 * one body without gravity, so that results can be worked out exactly. Others load the full robot
 * and let it settle on a ground layer first. StandingSystem2DTest adds a bare floating body, which
 * tests the ground ray and the changes of state without any limbs. Most results are read after a
 * stretch of simulated time, so the order of calls and waits matters.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics2d/HingeJoint2D.h"
#include "game/ragdoll2d/Brevmor2D.h"
#include "game/ragdoll2d/StandingSystem2D.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing_support::Near;

class Ragdoll2DTest : public testing_support::EngineTest {
protected:
    /// One weightless limb of mass 1, on a bone at the origin.
    static Brevmor2D& Limb(const std::string& settings) {
        // The settings come first in the component so that a test can add to it. Bone is the
        // animated target and #Body the physics body that is pinned to it.
        return Build(R"({"components": {"Brevmor2D": {)" + settings + R"(, "muscles": [
                {"rigidBody2D": "#Body", "targetPosition": "Bone", "pinPos": true}],
                "animationComponent": "Bone", "physicsComponent": "Bodies", "anchor": "#Body", "target": "Bone"}},
            "children": {"Bone": {}, "Bodies": {"children": {"Body": {"components": {"Rigidbody2D": {"gravityScale": 0}}}}}}})")
            .RequireComponent<Brevmor2D>();
    }

    Brevmor2D& RobotOnTheGround() {
        Build(R"({"layer": "Ground", "position": [0, -1], "components": {"BoxCollider2D": {"size": [40, 2]}}})");
        auto& robot = Make("slingshot/enemies/robot").RequireComponent<Brevmor2D>();
        // _kills counts the kill events and not the dead robots, so a repeated kill shows.
        robot.OnKillEvent.Add(&robot, [this] { ++_kills; });
        // Gives the robot time to settle on its feet before a test acts on it.
        Seconds(0.5);
        return robot;
    }

    int _kills = 0;
};

TEST_F(Ragdoll2DTest, PinningCoversItsWeightOfTheWayInOneStep) {
    // The pin weight is the share of the way covered in one step. A weight of 3 gives the same as
    // 1, so the body does not overshoot its bone.
    for (const auto& [weight, share] : {std::pair{0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}}) {
        Brevmor2D& puppet = Limb(fmt::format(R"("mappedPinWeight": 0.5, "maxPin": {})", weight));
        Transform& bone = puppet.GetGameObject().Find("Bone")->GetTransform();
        Steps();
        bone.SetPose({0.4f, 0, 0}, AngleAxis(20, kForward));
        Steps(2);  // the first only reads the new pose
        const Rigidbody2D& body = puppet.Muscles()[0].Body();
        // To cover its share of 0.4 within one step, the body needs that distance divided by the
        // step length as its speed.
        EXPECT_NEAR(body.Velocity().x, share * 0.4f / Time::StepLength(), 1e-3f);
        EXPECT_NEAR(body.Rotation(), share * 20.0f, 0.1f);
        // The bone keeps the pose it was given: the body moves to the bone and not the other way
        // round.
        EXPECT_TRUE(Near(bone.Position(), Vec3(0.4f, 0, 0)));
    }
}

TEST_F(Ragdoll2DTest, ARobotStandsOnADeadlyLayerUntilMoreThanItsFeetTouchIt) {
    Brevmor2D& robot = RobotOnTheGround();
    Seconds(3);
    // The robot's feet have been on the ground layer for seconds, and that alone must not kill it.
    EXPECT_EQ(_kills, 0);
    EXPECT_NEAR(Find("Head").GetTransform().Position().y, 1.18f, 0.05f);

    int hits = 0;
    robot.OnMuscleHit.Add(&robot, [&](Muscle2D& /*muscle*/, const Collision2D& /*collision*/) { ++hits; });
    // Falls onto the robot from above, to bring more of it than the feet to the ground.
    Build(R"({"position": [0, 2.5], "components": {"Rigidbody2D": {}, "BoxCollider2D": {}}})");
    Seconds(3);
    robot.TryKill();
    // TryKill leaves the count at one in all, while the plain Kill further down raises the event
    // again for the same robot.
    EXPECT_EQ(_kills, 1);
    EXPECT_GT(hits, 1);
    EXPECT_LT(Find("Head").GetTransform().Position().y, 0.8f);
    robot.Kill();
    EXPECT_EQ(_kills, 2);
}

TEST_F(Ragdoll2DTest, ASeveredLimbKeepsItsPictureAndReportsNothing) {
    Brevmor2D& robot = RobotOnTheGround();
    Muscle2D& hand = *robot.FindMuscle(CharacterBoneType::FrontArmLower);
    hand.Flip();
    EXPECT_EQ(hand.Body().RequireComponent<HingeJoint2D>().Limits().value().max, 140.0f);
    hand.DisconnectMuscle();
    // Gives the severed hand a motion of its own, so that it leaves the robot and a picture left
    // behind would be noticed.
    hand.Body().SetVelocity({4, 0});
    Seconds(2);
    EXPECT_GT(hand.Body().Position().x, 1.0f);
    // The visible bone must still follow the body after the cut. The kill count below shows that
    // what the loose hand touches no longer matters to the robot.
    EXPECT_TRUE(Near(Find("FrontArmLower").GetTransform().Position(), hand.Body().GetTransform().Position()));
    EXPECT_EQ(_kills, 0);
}

TEST_F(Ragdoll2DTest, ZeroGravityKeepsItActiveAndEndsAtSpeedOne) {
    Brevmor2D& robot = RobotOnTheGround();
    Rigidbody2D& body = *robot.MainBody();
    robot.ZeroGravity();
    robot.Fall();
    // Fall has no effect on a robot in zero gravity.
    EXPECT_TRUE(robot.IsInActiveState());
    EXPECT_EQ(body.GravityScale(), 0.0f);
    body.SetVelocity({3, 4});
    robot.NormalGravity();
    EXPECT_EQ(body.GravityScale(), 1.5f);
    // A velocity of (3, 4) has length 5. Leaving zero gravity keeps its direction and cuts the
    // length to 1.
    EXPECT_TRUE(Near(body.Velocity(), Vec2(0.6f, 0.8f)));

    // Now the fall comes before zero gravity. The jump brings normal gravity back, but no jump
    // begins.
    robot.Fall();
    robot.ZeroGravity();
    robot.Jump({}, 1, 0);
    EXPECT_EQ(robot.GetGravityState(), GravityState::NormalGravity);
    EXPECT_FALSE(robot.InJump());
}

TEST_F(Ragdoll2DTest, AJumpLandsInRealTime) {
    Brevmor2D& puppet = Limb(R"("maxPin": 0)");
    int landings = 0;
    puppet.OnLanding.Add(&puppet, [&] { ++landings; });
    // Game time stands still, so the landing can come only from real time.
    Time::SetScale(0);
    puppet.ZeroGravity();
    puppet.Jump({}, 1, 0.5f);
    EXPECT_EQ(puppet.GetGravityState(), GravityState::NormalGravity);
    // The arguments 1 and 0.5 add up to a landing at 1.5 s: the puppet is still in the jump at 1.4
    // s and out of it at 1.6 s.
    Seconds(1.4);
    EXPECT_TRUE(puppet.InJump());
    Seconds(0.2);
    EXPECT_FALSE(puppet.InJump());
    EXPECT_EQ(landings, 1);
}

TEST_F(Ragdoll2DTest, AnchorsAndCrouching) {
    Brevmor2D& puppet =
        Limb(R"("maxPin": 0, "mappedPinWeight": 0, "maxDownOffset": 2, "groundOffset": 1, "distanceToUp": 3)");
    Transform& point = Build(R"({"position": [4, 2], "rotation": 30})").GetTransform();
    Steps();
    puppet.SetAnchorToPointInstantly(point);
    EXPECT_TRUE(Near(puppet.HandOffset(), Vec3(4, 2, 0)));
    EXPECT_NEAR(Find("Bone").GetTransform().EulerAngles().z, 30.0f, 1e-3f);
    point.SetPosition({-3, 1, 0});
    puppet.SetAnchorToPoint(point, 1);
    // The move takes 1 s and starts from the old anchor at x = 4, so right after the call the
    // offset has hardly changed.
    EXPECT_GT(puppet.HandOffset().x, 3.0f);
    Seconds(1.1);
    EXPECT_TRUE(Near(puppet.Muscles()[0].Body().Position(), Vec2(-3, 1), 0.01f));

    puppet.SetDownOffset(-0.25f);
    EXPECT_NEAR(puppet.Offset().y - puppet.HandOffset().y, -0.825f, 1e-4f);
    // From its set value of 3 the distance grows by 0.5, which is a quarter of the maxDownOffset
    // of 2.
    EXPECT_FLOAT_EQ(puppet.DistanceToUp(), 3.5f);
}

class StandingSystem2DTest : public Ragdoll2DTest {
protected:
    /// A weightless body, `height` above the ground, with a ground ray of 1.
    StandingSystem2D& Floating(float height) {
        Build(R"({"layer": "Ground", "position": [0, -1], "components": {"BoxCollider2D": {"size": [40, 2]}}})");
        // Without gravity or a collider the body stays at the height it is given, so the length of
        // the ray alone decides whether ground is found.
        const GameObject& object = Build(R"({"components": {"Brevmor2D": {}, "Rigidbody2D": {"gravityScale": 0},
            "StandingSystem2D": {"puppet": ".", "mainRigidBody": ".", "point": "Probe", "layer": "Ground", "length": 1}},
            "children": {"Probe": {"rotation": 90}}})",
                                         {.position = Vec3(0, height, 0)});
        Frames(2);
        return object.RequireComponent<StandingSystem2D>();
    }
};

TEST_F(StandingSystem2DTest, AFallenRagdollGetsUpOnceItRestsOnTheGround) {
    StandingSystem2D& standing = Floating(0.6f);
    auto& puppet = standing.RequireComponent<Brevmor2D>();
    EXPECT_NEAR(standing.Height(), 0.6f, 1e-3f);
    std::vector<StandingState> states;
    int activations = 0;
    standing.OnChangingState.Add(&standing, [&](StandingState state) { states.push_back(state); });
    puppet.OnActiveState.Add(&puppet, [&] { ++activations; });

    // The system is already active, so this call is not recorded: the list of states below begins
    // with Fall.
    standing.SetState(StandingState::Active);
    standing.SetState(StandingState::Fall);
    // The limit for being at rest lies between 0.031 and 0.029. At the higher speed the puppet
    // stays down for more than a second, at the lower one it is up within 0.6 s.
    standing.RequireComponent<Rigidbody2D>().SetVelocity({0.031f, 0});
    Seconds(1.1);
    EXPECT_FALSE(puppet.IsInActiveState());
    standing.RequireComponent<Rigidbody2D>().SetVelocity({0.029f, 0});
    Seconds(0.6);
    EXPECT_TRUE(puppet.IsInActiveState());
    EXPECT_EQ(activations, 1);

    standing.MakeDead();
    // The body is slow and near the ground, which was enough to get up after a fall, but a dead
    // puppet stays down.
    Seconds(1);
    EXPECT_FALSE(puppet.IsInActiveState());
    // Goes back to the state held before Dead, which was Active.
    standing.RestoreLastState();
    using enum StandingState;
    EXPECT_EQ(states, (std::vector{Fall, Active, Dead, Active}));
}

TEST_F(StandingSystem2DTest, AMistakeIsRefusedAtStartWithItsFileAndPlace) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("length": -1)", "components.StandingSystem2D.length: expected a number at least 0"},
        {R"("point": null)", "a standing system needs its \"puppet\", \"mainRigidBody\" and \"point\""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [settings, expected] = cases[i];
        const std::string id = "test/broken_standing/" + std::to_string(i);
        try {
            AddContent(
                id, R"({"base": "slingshot/enemies/robot", "components": {"StandingSystem2D": {)" + settings + "}}}");
            // Reached only if the faulty content was accepted without an exception.
            ADD_FAILURE() << "accepted: " << settings;
        } catch (const ContentError& error) {
            // The message must open with the content's id, which differs for each case, and then
            // name the setting or the need that was not met.
            EXPECT_TRUE(std::string(error.what()).starts_with(id + ":")) << error.what();
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(StandingSystem2DTest, ASecondJumpReplacesTheFirstOnesReach) {
    StandingSystem2D& standing = Floating(2.5f);
    // The ground is 2.5 away and the ray is 1 long. Finding nothing is reported as the largest
    // float.
    EXPECT_EQ(standing.Height(), std::numeric_limits<float>::max());
    // For 5 s the ray is longer by 2, and its 3 reach the ground at 2.5.
    standing.Jump(2, 5);
    Frames();
    EXPECT_TRUE(standing.OnGround());
    standing.Jump(1, 0.5f);
    Frames();
    EXPECT_TRUE(standing.IsJump);
    // The new reach of 1 replaces the old 2, so the ray is 2 long and falls short. Added together
    // they would give 4 and still find the ground.
    EXPECT_FALSE(standing.OnGround());
    Seconds(0.6);
    // The second jump's 0.5 s count as well, since the 5 s of the first would not be over yet.
    EXPECT_FALSE(standing.IsJump);
}

}  // namespace
}  // namespace game
