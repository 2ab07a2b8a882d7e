/*
 * Checks that the puppet keeps its limbs with the animated target while walking, after teleports
 * and when muscles are cut off, added or destroyed. Limbs are mostly found by name and not by
 * muscle index, because indexes shift when muscles leave. Where objects disappear after a delay,
 * the tests look shortly before and shortly after it.
 */
#include "game/health/VeskoPlayHealth.h"
#include "game/ragdoll3d/RagdollDestruction.h"
#include "game/ragdoll3d/RigTest.h"

namespace game {
namespace {

using testing_support::Near;

class PuppetTest : public RigTest {
protected:
    // The search covers the whole scene, so a second rig would make the name ambiguous.
    static ConfigurableJoint& JointOf(const char* limb) { return Find(limb).RequireComponent<ConfigurableJoint>(); }
    static float HeightOf(const char* limb) { return Find(limb).GetTransform().Position().y; }
};

TEST_F(PuppetTest, FollowsAWalkingRootAndTurnsRoundWithIt) {
    const Rig rig = MakeRig();
    Rigidbody& root = rig.puppet.TargetRootBody();
    Seconds(0.5);
    for (const float facing : {1.0f, -1.0f}) {
        root.SetRotation(FromEuler({0, facing > 0 ? 0 : 180, 0}));
        for (int i = 0; i < 50; ++i) {
            // The horizontal speed is set again at every step so that friction and drag can't slow
            // the walk. The vertical speed is passed through to leave gravity working.
            root.SetVelocity({2 * facing, root.Velocity().y, 0});
            Steps();
            ASSERT_LT(rig.WorstGap(), 0.02f);
        }
        EXPECT_TRUE(rig.Stands());
        EXPECT_NEAR(rig.Limb("Body").Position().x, root.Position().x, 0.02f);
        // The foot's centre of mass lies towards its toes. Facing -x makes the difference
        // negative, and multiplying by -1 makes it positive again, so one bound serves both
        // directions.
        EXPECT_GT((rig.Limb("FootL").WorldCenterOfMass().x - rig.Limb("FootL").Position().x) * facing, 0.05f);
    }
}

TEST_F(PuppetTest, ComesBackFromBeingDisabledAndFromATeleport) {
    const Rig rig = MakeRig();
    rig.puppet.SetMode(PuppetMode::Disabled);
    // The root moves while the limbs are inactive, so they can't follow. After switching back, a
    // single step has to bring them to the new place.
    rig.puppet.TargetRootBody().SetPosition({4, 0, 0});
    Steps(5);
    EXPECT_FALSE(Find("Head").IsActive());
    rig.puppet.SetMode(PuppetMode::Active);
    Steps();
    EXPECT_NEAR(rig.Limb("Body").Position().x, 4.0f, 0.05f);

    rig.behaviour.Unpin();
    ASSERT_TRUE(RunUntil([&] { return rig.Is(State::GetUp); }, 5));
    // The teleport comes in the middle of getting up, and the character must finish standing up at
    // the destination.
    rig.puppet.Teleport({-6, 0, 0}, {}, false);
    EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 2));
    EXPECT_NEAR(rig.Limb("Body").Position().x, -6.0f, 0.1f);
}

TEST_F(PuppetTest, DisconnectedAndRemovedMusclesCanRejoin) {
    const Rig rig = MakeRig();
    rig.puppet.DisconnectMuscleRecursive(rig.puppet.FindMuscle(JointOf("ArmR")));
    Seconds(1.5);
    EXPECT_LT(HeightOf("ArmR"), 0.7f);
    // The index is looked up again instead of being kept from the first call. Back in place, the
    // arm must hang at its standing height of 1.18.
    rig.puppet.ReconnectMuscleRecursive(rig.puppet.FindMuscle(JointOf("ArmR")));
    Seconds(0.5);
    EXPECT_NEAR(HeightOf("ArmR"), 1.18f, 0.03f);

    GameObject& tail =
        Build(R"({"name": "Tail", "base": "characters/rig/limb"})", {.parent = &Find("Body").GetTransform()});
    // A muscle needs both halves before it is added: a joint connected to a body of the rig, and a
    // target bone to imitate. Turning the bone by -70 degrees must then turn the joint by as much.
    JointOf("Tail").SetConnectedBody(&rig.Limb("Body"));
    GameObject& bone = Scene::Create("TailBone", &Find("Pelvis"));
    Muscle muscle;
    muscle.joint = JointOf("Tail");
    muscle.target = bone.GetTransform();
    muscle.group = MuscleGroup::Tail;
    rig.puppet.AddMuscle(muscle);
    bone.GetTransform().SetLocalEulerAngles({0, 0, -70});
    Seconds(0.5);
    EXPECT_NEAR(JointOf("Tail").Angle(), -70.0f, 2.0f);

    // The object is destroyed without telling the puppet, which has to drop the thirteenth muscle
    // by itself.
    Destroy(tail);
    Steps(2);
    EXPECT_EQ(rig.puppet.Muscles().size(), 12U);
    EXPECT_TRUE(rig.Stands());
}

TEST_F(PuppetTest, ASeveredArmFallsWithItsForearmAndGoesWithTheBody) {
    const Rig rig = MakeRig();
    auto& destruction = rig.puppet.RequireComponent<RagdollDestruction>();
    destruction.DetachMuscle(JointOf("ArmR"));
    Seconds(1.5);
    // The arm takes its forearm along, so 12 - 2 = 10 muscles remain. The forearm is still jointed
    // to the arm and therefore does not count as detached itself.
    EXPECT_EQ(rig.puppet.Muscles().size(), 10U);
    EXPECT_TRUE(rig.Stands());
    EXPECT_LT(HeightOf("ArmR"), 0.7f);
    EXPECT_LT(JointOf("ForearmR").Gap(), 0.01f);
    EXPECT_FALSE(destruction.IsBoneDetached(Find("ForearmR").GetTransform()));

    const Vec3 lay = Find("ArmR").GetTransform().Position();
    // The severed arm no longer belongs to the puppet, so it must stay where it lay. Its forearm
    // can still be cut off afterwards.
    rig.puppet.Teleport({5, 0, 0}, {}, true);
    destruction.DetachMuscle(JointOf("ForearmR"));
    Steps(2);
    EXPECT_TRUE(Near(Find("ArmR").GetTransform().Position(), lay, 0.1f));
    EXPECT_TRUE(destruction.IsBoneDetached(Find("ForearmR").GetTransform()));

    Destroy(rig.root);
    Frames();
    EXPECT_TRUE(FindAll("ArmR").empty() && FindAll("ForearmR").empty());
}

TEST_F(PuppetTest, LosesAllLimbsThenItsHipsAndIsClearedAway) {
    const Rig rig = MakeRig();
    auto& destruction = rig.puppet.RequireComponent<RagdollDestruction>();
    destruction.DetachAllMuscles();
    Frames();
    EXPECT_EQ(rig.puppet.Muscles().size(), 2U);
    EXPECT_EQ(Find("FootL").GetComponent<Joint>(), nullptr);

    // With the limbs gone, the hips are detached too, and the behaviour must still accept calls on
    // what is left.
    destruction.DetachMuscle(JointOf("Body"));
    rig.behaviour.Unpin();
    rig.behaviour.FlipYRot();
    // The reference turns false once the object is destroyed, which a plain C++ reference can't
    // show. The checks at 3.9 and 4.1 seconds enclose the moment of removal.
    const Ref<GameObject> root = rig.root;
    destruction.DetachAllMusclesBattle(rig.root);
    Seconds(3.9);
    EXPECT_TRUE(root && HeightOf("Head") < 0.9f);
    Seconds(0.2);
    EXPECT_TRUE(!root && FindAll("Body").empty() && FindAll("FootL").empty());
}

TEST_F(PuppetTest, BurstsIntoTheListedLimbsOnDeath) {
    const Rig rig = RigOf(Build(R"({"base": "characters/rig/biped",
        "components": {"VeskoPlayHealth": {"destroyOnDeath": false}, "ExplodePartsRagdollOnDeath": {"health": ".", "ragdollDestruction": "Ragdoll"}},
        "children": {"Ragdoll": {"components": {"RagdollExploder": {"baseGO": "/", "partsToDisconnect": ["Body/Head", "Body/ThighL"]}}}}})"));
    const Ref<GameObject> root = rig.root;
    rig.root.RequireComponent<VeskoPlayHealth>().Kill(DamageType::Regular);
    Seconds(3.9);
    // The head leaves alone, while the thigh takes its shin and foot along: 12 - 1 - 3 = 8.
    EXPECT_EQ(rig.puppet.Muscles().size(), 8U);
    EXPECT_EQ(Find("Head").Parent(), &rig.puppet.GetGameObject());
    Seconds(0.2);
    EXPECT_TRUE(!root && FindAll("Head").empty());
}

TEST_F(PuppetTest, FreezeMeHoldsABodyAndAThresholdOfZeroKeepsOneAwake) {
    auto& held = Build(R"({"position": [0, 5], "rotation": 30, "components": {"Rigidbody": {}, "FreezeMe": {}}})")
                     .RequireComponent<Rigidbody>();
    auto& restless = Build(R"({"position": [3, 0.5], "components": {"Rigidbody": {}, "BoxCollider": {},
        "SleepThresholdChanger": {"sleepThreshold": 0}}})")
                         .RequireComponent<Rigidbody>();
    // Left free, a spin of 1 radian per second would turn the body by about 115 degrees in two
    // seconds.
    held.SetAngularVelocity({0, 0, 1});
    Seconds(2);
    EXPECT_NEAR(ToEuler(held.Rotation()).z, 30.0f, 1.5f);
    EXPECT_GT(held.Position().y, 4.6f);
    EXPECT_FALSE(restless.IsSleeping());
}

}  // namespace
}  // namespace game
