/*
 * Checks the bridge between a 2D skeleton and scene objects, in which objects drive bones, bones
 * place objects, and bounding boxes become colliders. Most tests build a hub from shared content,
 * put driver objects under its bone root, run a frame and compare bones with objects. The rest
 * cover the materials a skeleton is drawn with and the meshes a body is given. A pose set on an
 * object reaches its bone only during a frame, so a frame has to run between the change and the
 * check.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/entities/looks/MaterialHandler.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityCustom.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing_support::Near;

// Counting the runs reveals a constraint that is applied twice in an update, which the resulting
// pose might not show.
struct CountingConstraint : SkeletonConstraint {
    void Apply() override { ++runs; }
    int runs = 0;
};

class SkeletonBridgeTest : public testing_support::EngineTest {
protected:
    // The content is added once for the whole suite, so tests must not depend on changes to it.
    // The hand inherits nothing from its parent, and the `reach` constraint would turn it towards
    // `goal` if it were active.
    static void SetUpTestSuite() {
        AddContent("test/bridge_skeleton", R"({"type": "SkeletonData",
            "bones": {"root": {}, "arm": {"parent": "root", "position": [1, 0], "rotation": 350},
                      "hand": {"parent": "arm", "position": [1, 0], "length": 1, "inherits": "Nothing"},
                      "goal": {"parent": "root", "position": [2, 1]}},
            "slots": {"arm": {"bone": "arm", "attachment": "picture"}},
            "skins": {"default": {"attachments": {"arm": {"picture": {"sprite": "effects/puff"},
                "box": {"boundingBox": [[0, 0], [2, 0], [2, 1]]}, "soft": {"boundingBox": [[0, 0], [1, 0], [1, 1]], "weighted": true}}}}},
            "ikConstraints": {"reach": {"bone": "hand", "target": "goal"}}})");
        AddContent("test/bridge", R"({"components": {"SkeletonRenderer": {"skeletonData": "test/bridge_skeleton"},
            "SkeletonAnimator": {}, "DisableConstraints": {}, "SkeletonUtilityCustom": {"boneRoot": "Bones"}},
            "children": {"Bones": {}}})");
    }

    /// `objects` go under the bone root.
    void BuildRig(const std::string& objects) {
        _hub = Build(R"({"base": "test/bridge", "children": {"Bones": {"children": {)" + objects + "}}}}")
                   .GetComponent<SkeletonUtilityCustom>();
    }

    // `more` follows directly after the bone name, so it must begin with a comma unless it is
    // empty.
    static std::string Driver(const std::string& bone, const std::string& more = "") {
        return R"("components": {"SkeletonUtilityBoneCustom": {"mode": "Override", "position": true, "rotation": true, "boneName": ")" +
               bone + '"' + more + "}}";
    }

    // The bone is looked up on each call, because a rebuild replaces the skeleton and would leave
    // a kept reference behind.
    Bone& BoneOf(const char* name) const { return *_hub->GetSkeleton()->FindBone(name); }

    Ref<SkeletonUtilityCustom> _hub;
};

TEST_F(SkeletonBridgeTest, WritesOncePerUpdateByAlphaTheShortWayRound) {
    BuildRig(R"("Arm": {"position": [1, 0], "rotation": 350, )" +
             Driver("arm", R"(, "overrideAlpha": 0.5, "scale": true)") + "}");
    auto& constraint = _hub->GetGameObject().AddComponent<CountingConstraint>();
    _hub->RegisterConstraint(constraint);
    // Registering the constraint again and resubscribing must not double the work: two frames give
    // exactly two runs.
    _hub->RegisterConstraint(constraint);
    _hub->ResubscribeEvents();
    Frames();
    Find("Arm").GetTransform().SetLocalPose({3, 4, 0}, FromEuler({0, 0, 10}));
    Find("Arm").GetTransform().SetLocalScale({3, 1, 1});
    Frames();
    // An alpha of 0.5 lands halfway between the bone's own pose and the object's: (1, 0) and (3,
    // 4) give (2, 2), and scales 1 and 3 give 2. From 350 to 10 degrees the short way is 20
    // degrees forward, so half of it ends at 360; plain averaging would give 180.
    EXPECT_TRUE(Near(BoneOf("arm").World().origin, {2, 2}));
    EXPECT_NEAR(BoneOf("arm").appliedRotation, 360, 0.01f);
    EXPECT_TRUE(Near(BoneOf("arm").scale, {2, 1}));
    EXPECT_EQ(constraint.runs, 2);
}

TEST_F(SkeletonBridgeTest, ReadsPosesAgainstTheParentReferenceOrTheWorldAsTheBoneInherits) {
    BuildRig(R"("Hips": {"position": [5, 0], "rotation": [0, 180, 0]},
        "Arm": {"position": [4, 1], "rotation": [0, 180, 40], )" +
             Driver("arm", R"(, "parentReference": "../Hips")") + R"(},
        "Wrist": {"rotation": 20, "children": {"Hand": {"rotation": 5, )" +
             Driver("hand") + R"(}}},
        "Goal": {"position": [9, 9], "components": {"SkeletonUtilityBoneCustom": {"boneName": "goal", "position": true}}})");
    Frames();
    // Seen from `Hips`, the arm is offset by (-1, 1), and the half turn about y makes that (1, 1).
    // The hand inherits nothing, so its angle is taken in the world: 20 from `Wrist` plus its own
    // 5.
    EXPECT_TRUE(Near(BoneOf("arm").position, {1, 1}));
    EXPECT_NEAR(BoneOf("arm").World().Angle(), 40, 0.01f);
    EXPECT_NEAR(BoneOf("hand").World().Angle(), 25, 0.01f) << "and the IK constraint is off";
    EXPECT_TRUE(Near(BoneOf("goal").position, {2, 1})) << "a following bone is not written";
}

TEST_F(SkeletonBridgeTest, FindsItsBonesAgainAfterARebuildAndNamesAMissingOne) {
    BuildRig(R"("Arm": {"position": [3, 3], )" + Driver("arm") + R"(}, "Tail": {"active": false, )" + Driver("tail") +
             "}");
    Frames();
    // Rebuilding from the same data yields new bones, so the driver must look its bone up again or
    // it would go on writing to the old one.
    _hub->SkeletonComponent()->Rebuild(&_hub->GetSkeleton()->Data());
    Frames();
    EXPECT_TRUE(Near(BoneOf("arm").position, {3, 3}));

    Find("Tail").SetActive(true);
    Frames();
    // `Tail` starts inactive and so stays silent until it is switched on. The message must come
    // again in the next frame, which shows that the search is repeated and not given up after one
    // failure.
    EXPECT_GT(TakeError("Bone not found: tail"), 0);
    Frames();
    EXPECT_GT(TakeError("Bone not found: tail"), 0);
    // Switching the object off ends the messages before the test does.
    Find("Tail").SetActive(false);
    Frames();
}

TEST_F(SkeletonBridgeTest, AMirroredSkeletonMirrorsOrTurnsTheBoneRoot) {
    for (const bool turns : {false, true}) {
        _hub =
            Build(
                std::string(
                    R"({"base": "test/bridge", "components": {"SkeletonUtilityCustom": {"flipBy180DegreeRotation": )") +
                (turns ? "true" : "false") + "}}}")
                .GetComponent<SkeletonUtilityCustom>();
        _hub->GetSkeleton()->SetScale({-2, 1});
        Frames();
        // A skeleton scale of -2 can reach the bone root in two ways. Mirroring passes the
        // negative scale on and leaves the right axis alone; turning keeps the scale at 2 and
        // reverses the axis by half a turn.
        EXPECT_TRUE(Near(_hub->GetBoneRoot().LocalScale(), {turns ? 2 : -2, 1, 1}));
        EXPECT_TRUE(Near(_hub->GetBoneRoot().Right(), turns ? -kRight : kRight));
    }
}

TEST_F(SkeletonBridgeTest, SpawnsARigThatDrivesTheSkeletonAlsoOnACanvas) {
    const std::string hub = R"("SkeletonAnimator": {}, "SkeletonUtilityCustom": {}}})";
    for (const bool onCanvas : {false, true}) {
        _hub = Build(std::string(R"({"components": {)") +
                     (onCanvas ? R"("Canvas": {}, "SkeletonGraphic")" : R"("SkeletonRenderer")") +
                     R"(: {"skeletonData": "test/bridge_skeleton"}, )" + hub)
                   .GetComponent<SkeletonUtilityCustom>();
        Frames();
        // On a canvas one skeleton unit is 100 canvas units, so the goal bone at (2, 1) puts its
        // object at (200, 100).
        const float scale = onCanvas ? 100 : 1;
        GameObject& root = _hub->SpawnHierarchy({.mode = SkeletonUtilityBoneCustom::Mode::Override});
        EXPECT_EQ(root.Parent()->Name(), "SkeletonUtility-SkeletonRoot");
        EXPECT_EQ(root.GetComponent<RectTransform>() != nullptr, onCanvas);
        Transform& goal = root.Find("goal")->GetTransform();
        EXPECT_TRUE(Near(goal.LocalPosition(), Vec3(2, 1, 0) * scale));
        EXPECT_TRUE(Near(root.Find("arm/hand")->GetTransform().LocalScale(), {1, 1, 0}));

        // The way back divides by the same factor: an object at (100, 200) on the canvas must set
        // the bone to (1, 2).
        goal.SetLocalPosition(Vec3(1, 2, 0) * scale);
        Frames();
        EXPECT_TRUE(Near(BoneOf("goal").position, {1, 2}));
    }
}

TEST_F(SkeletonBridgeTest, TurnsBoundingBoxesIntoCollidersOrSaysWhyNot) {
    BuildRig(R"("Arm": {)" + Driver("arm") + "}");
    auto& arm = *Find("Arm").GetComponent<SkeletonUtilityBoneCustom>();
    arm.AddBoundingBox("", "arm", "box");
    const auto& collider = *Find("[BoundingBox]box").GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(collider.IsTrigger());
    EXPECT_EQ(collider.Points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}}));
    EXPECT_TRUE(arm.GetComponent<Rigidbody2D>()->IsKinematic());
    const Attachment& box = *_hub->GetSkeleton()->Data().FindSkin("")->FindAttachment("arm", "box");
    // The box is flat, so its depth comes from the argument and is split around zero: a depth of 4
    // reaches up to z = 2.
    EXPECT_TRUE(Near(SkeletonUtilityCustom::GetBoundingBoxBounds(box, 4).Max(), {2, 1, 2}));

    // These calls fail or warn for different reasons: an unknown skin, an unknown slot, an
    // attachment that is no bounding box, and a weighted box.
    arm.AddBoundingBox("gold", "arm", "box");
    arm.AddBoundingBox("", "leg", "box");
    arm.AddBoundingBox("", "arm", "picture");
    arm.AddBoundingBox("", "arm", "soft");
    EXPECT_EQ(TakeError("Skin gold not found!"), 1);
    EXPECT_EQ(TakeError("Attachment in slot 'leg' named 'box' not found in skin 'default'."), 1);
    EXPECT_EQ(TakeError("Attachment 'picture' was not a Bounding Box."), 1);
    EXPECT_TRUE(Logged("weighted"));
    // `Arm` is built without children, so two is the total that the five calls have added.
    EXPECT_EQ(arm.GetGameObject().Children().size(), 2U);
}

TEST_F(SkeletonBridgeTest, TheSkeletonIsDrawnWithItsOwnersCopyOfTheMaterial) {
    GameObject& soldier = Build(R"({"components": {"SpriteRenderer": {"material": {"name": "skin"}},
            "MaterialHandlerSoldier": {"renderer": ".", "grOutlineAnimation": "#ff0000"}},
        "children": {"Body": {"components": {"SkeletonRenderer": {"material": {"name": "skin"}}}}}})");
    // The selection colour is applied to the owner's material. The skeleton in the child object
    // names the same material, so it must show the coloured copy and not its own.
    soldier.GetComponent<MaterialHandler>()->Select();
    Frames();
    EXPECT_EQ(soldier.GetComponentInChildren<SkeletonRenderer>()->ShownMaterial()->GetColor(), (Color{1, 0, 0, 1}));

    auto& skin = *Build(R"({"components": {"SkeletonRenderer": {},
        "SkinMaterialOverrider": {"myMat": {"name": "skin", "color": "#0000ff"}}}})")
                      .GetComponent<SkeletonRenderer>();
    // Holding the shared pointer keeps the copy alive, so the address comparison below stays
    // meaningful after another material is assigned.
    const MaterialPtr copy = skin.SharedMaterial();
    skin.SetSharedMaterial(std::make_shared<Material>("skin"));
    EXPECT_EQ(skin.ShownMaterial(), copy.get());
    EXPECT_EQ(copy->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(SkeletonBridgeTest, ABodyIsDressedInAMeshSetOnlyWhenAskedTo) {
    AddContent(
        "test/mesh_set",
        R"({"type": "BodyMeshPartsSO", "meshes": {"Head": {"sprite": "effects/puff"}, "FootL": {"sprite": "effects/star"}}})");
    // The set also has a mesh for `FootL`, for which no renderer is listed, and this must not
    // disturb the head. Unless asked to dress the body, the assigner must leave the renderer
    // without a sprite.
    for (const bool asked : {false, true}) {
        GameObject& body = Build(std::string(R"({"children": {"Head": {"components": {"MeshRenderer": {}}}},
            "components": {"BodyMeshAssigner": {"meshParts": "test/mesh_set", "renderers": {"Head": "Head"}, "setPartsMeshes": )") +
                                 (asked ? "true" : "false") + "}}}");
        EXPECT_EQ(body.GetComponentInChildren<MeshRenderer>()->SharedMesh().sprite,
                  asked ? ShippedContent().Find<Sprite>("effects/puff") : nullptr);
    }
}

}  // namespace
}  // namespace game
