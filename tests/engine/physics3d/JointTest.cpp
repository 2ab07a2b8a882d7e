/*
 * Hangs bodies on hinge, spring and configurable joints, lets simulated time pass and compares the
 * resting angle, height or period with a value worked out by hand. Scenes come from short JSON
 * texts, through Thing, Box or the two-limb Arm, and bodies are then looked up by name. The
 * expected numbers count on a mass of 1 where none is given.
 */
#include "engine/physics3d/ConfigurableJoint.h"
#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/Physics3DTest.h"

namespace engine {
namespace {

using testing_support::Near;

class JointTest : public Physics3DTest {
protected:
    /// Two limbs stretched out to the right from a kinematic shoulder.
    static GameObject& Arm(const std::string& hinge) {
        // The anchor is the limb's left end: upper hinges at 0.2 - 0.2 = 0, on the shoulder, and
        // lower at 0.6 - 0.2 = 0.4, on upper's right end. The hinge text lands inside the
        // HingeJoint object, so it must be bare members without outer braces.
        const auto limb = [&](const char* position, const char* parent) {
            return fmt::format(R"({{"position": {}, "components": {{"Rigidbody": {{}},
                "CapsuleCollider": {{"radius": 0.07, "height": 0.4, "direction": "X"}},
                "HingeJoint": {{"connectedBody": "../{}", "anchor": [-0.2, 0], {}}}}}}})",
                               position, parent, hinge);
        };
        return Build(fmt::format(R"({{"children": {{"upper": {}, "lower": {},
            "shoulder": {{"components": {{"Rigidbody": {{"isKinematic": true}}}}}}}}}})",
                                 limb("[0.2, 0]", "shoulder"), limb("[0.6, 0]", "upper")));
    }

    static Rigidbody& BodyOf(const char* name) { return Find(name).RequireComponent<Rigidbody>(); }
};

TEST_F(JointTest, PendulumHasItsPeriod) {
    auto& bob = Thing("bob", {0, -2, 0}, R"("Rigidbody": {"angularDrag": 0}, "SphereCollider": {"radius": 0.05},
        "HingeJoint": {"anchor": [0, 2]})")
                    .RequireComponent<Rigidbody>();
    bob.SetVelocity({0.5f, 0, 0});
    const float start = Time::Now();
    // The bob sets off to the right, so it first shows up on the left after half a period and the
    // fourth wait ends after two, hence the division by 2. A swing of about 0.11 rad keeps the
    // small-angle formula valid.
    for (const float side : {-1.0f, 1.0f, -1.0f, 1.0f}) RunUntil([&] { return bob.Position().x * side > 0.001f; }, 3);
    EXPECT_NEAR((Time::Now() - start) / 2, 2 * kPi * std::sqrt(2 / kGravity), 0.03f);
}

TEST_F(JointTest, CarriesTheHangingWeightAndBreaksAboveItsLimit) {
    Rigidbody& weight = Thing("weight", {}, R"("Rigidbody": {"mass": 3}, "BoxCollider": {},
        "HingeJoint": {"anchor": [0, 1], "breakForce": 60})")
                            .RequireComponent<Rigidbody>();
    const PhysicsLog& log = Watch(weight);
    const Ref<Joint> joint = weight.GetComponent<Joint>();
    Seconds(2);
    EXPECT_TRUE(Near(joint->CurrentForce(), Vec3(0, 3 * kGravity, 0), 0.05f));

    // Mass 3 pulls with 29 N, below the limit of 60; mass 7 pulls with 69 N.
    weight.SetMass(7);
    Seconds(1);
    EXPECT_EQ(log.lines, Lines{"break"});
    EXPECT_FALSE(joint);
    EXPECT_LT(weight.Position().y, -3.0f);
}

TEST_F(JointTest, SpringHoldsAnArmAndComesToRestOnEitherSide) {
    GameObject& arm = Arm(R"("spring": {"spring": 600, "targetPosition": 10})");
    for (const float yaw : {0.0f, 180.0f}) {
        arm.GetTransform().SetEulerAngles({0, yaw, 0});
        Seconds(2.5);
        // The stiffness counts per radian: the shoulder bears 7.66 Nm, and 7.66 / 600 = 0.0128
        // rad, or 0.73 degrees of sag.
        EXPECT_NEAR(Find("upper").RequireComponent<Joint>().Angle(), 10.0f - 0.73f, 0.1f);
        EXPECT_NEAR(BodyOf("lower").Position().y, 0.4f * std::sin(0.162f) + 0.2f * std::sin(0.333f), 0.005f);
        EXPECT_TRUE(BodyOf("lower").IsSleeping());
    }
}

TEST_F(JointTest, LimitsHoldAndSurviveAFlipOfEachBodyInPlace) {
    GameObject& arm = Arm(R"("limits": {"min": -20, "max": 90})");
    Seconds(2);
    const Vec3 hand = BodyOf("lower").Position();
    EXPECT_NEAR(Find("lower").RequireComponent<Joint>().Angle(), -20.0f, 1.0f);

    for (Rigidbody* body : arm.GetComponentsInChildren<Rigidbody>()) {
        // Positions stay as they were, which tears the hinges apart. The joints must bring the
        // hand more than a metre across in two steps without turning that correction into speed.
        body->SetRotation(FromEuler({0, 180, ToEuler(body->Rotation()).z}));
    }
    Steps(2);
    EXPECT_TRUE(Near(BodyOf("lower").Position(), Vec3(-hand.x, hand.y, 0), 0.01f));
    EXPECT_LT(glm::length(BodyOf("lower").Velocity()), 0.3f);
}

TEST_F(JointTest, LetsGoWhileTheOtherBodyIsAway) {
    Arm(R"("limits": {"min": 0, "max": 0})");
    Steps(5);
    Find("upper").SetActive(false);
    Seconds(0.3);
    EXPECT_LT(BodyOf("lower").Position().y, -0.3f);
    Destroy(Find("upper"));
    Seconds(0.7);
    EXPECT_LT(BodyOf("lower").Position().y, -4.0f);
}

TEST_F(JointTest, SpringJointStretchesByWeightOverStiffness) {
    auto& weight = Thing("weight", {}, R"("Rigidbody": {"mass": 2},
        "SpringJoint": {"connectedAnchor": [0, 1], "spring": 100, "damper": 20, "maxDistance": 1.5})")
                       .RequireComponent<Rigidbody>();
    Seconds(3);
    // The spring is slack down to 1 - 1.5 = -0.5 and then stretches by 19.62 / 100 = 0.196.
    EXPECT_NEAR(weight.Position().y, -0.5f - 2 * kGravity / 100, 0.01f);
}

TEST_F(JointTest, ConfigurableDrivesRightATiltedBodyAndLeaveItsPositionFree) {
    // The default constraints would hold back part of the tilt given below.
    Rigidbody& torso = Box({}, R"("constraints": "None")");
    auto& stabilizer =
        Thing("stabilizer", {}, R"("Rigidbody": {"isKinematic": true})").AddComponent<ConfigurableJoint>();
    stabilizer.SetConnectedBody(&torso);
    stabilizer.SetAngularXDrive({200, 10});
    stabilizer.SetAngularYZDrive({200, 10});
    torso.SetRotation(FromEuler({30, 20, 50}));
    Seconds(1);
    EXPECT_TRUE(Near(torso.GetTransform().Up(), kUp, 0.01f));
    EXPECT_LT(torso.Position().y, -4.0f);
}

}  // namespace
}  // namespace engine
