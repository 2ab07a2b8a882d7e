/*
 * Builds skeletons from short JSON descriptions and checks where their bones end up, first
 * directly on a Skeleton and then through the renderer and animator of a built object. World poses
 * are ready once a skeleton is constructed; after a change to scale, a bone or a constraint,
 * UpdateWorld must run before they are read again. Broken descriptions must be refused with a
 * ContentError.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::Near;

class SkeletonTest : public testing_support::EngineTest {
protected:
    // Takes the members without the outer braces. The counter gives every description an id of its
    // own, so no test gets data that an earlier one added.
    static const SkeletonData& AddSkeleton(const std::string& members) {
        static int count = 0;
        const std::string id = "test/skeleton" + std::to_string(++count);
        AddContent(id, R"({"type": "SkeletonData", )" + members + "}");
        return ShippedContent().Get<SkeletonData>(id);
    }

    // The point one unit along the bone's own x axis, so it shows position, rotation and scale at
    // once. The bone must exist.
    static Vec2 TipOf(const Skeleton& skeleton, const char* bone) {
        return skeleton.FindBone(bone)->World().Point({1, 0});
    }
};

TEST_F(SkeletonTest, BonesInheritWhatTheirModeSaysAndMirrorWithTheSkeleton) {
    Skeleton skeleton(AddSkeleton(R"("bones": {
        "root": {"rotation": 90, "scale": [2, 2]},
        "Everything": {"parent": "root", "position": [1, 0]},
        "RotationOnly": {"parent": "root", "position": [1, 0], "inherits": "RotationOnly"},
        "ScaleOnly": {"parent": "root", "position": [1, 0], "inherits": "ScaleOnly"},
        "Nothing": {"parent": "root", "position": [1, 0], "inherits": "Nothing"}})"));
    // Whatever the mode, the position goes through the whole parent: (1, 0) doubled and turned by
    // 90 degrees puts each bone at (0, 2). The mode decides only the last unit, which adds (0, 2),
    // (0, 1), (2, 0) or (1, 0).
    const std::pair<const char*, Vec2> tips[] = {
        {"Everything", {0, 4}}, {"RotationOnly", {0, 3}}, {"ScaleOnly", {2, 2}}, {"Nothing", {1, 2}}};
    for (const Vec2& scale : {Vec2(1, 1), Vec2(-1, 1)}) {
        skeleton.SetScale(scale);
        skeleton.UpdateWorld();
        for (const auto& [bone, tip] : tips) EXPECT_TRUE(Near(TipOf(skeleton, bone), tip * scale)) << bone;
    }
}

TEST_F(SkeletonTest, ConstraintsReachBendAndPullByTheirMix) {
    Skeleton skeleton(AddSkeleton(R"("bones": {
        "root": {"rotation": 30}, "upper": {"parent": "root"}, "lower": {"parent": "upper", "position": [1, 0], "length": 1},
        "goal": {"parent": "root", "position": [1, 1], "rotation": 90}, "tag": {"parent": "root"}},
        "ikConstraints": {"arm": {"bone": "lower", "target": "goal", "bendClockwise": true}},
        "transformConstraints": {"half": {"bone": "tag", "target": "goal", "positionMix": 0.5, "rotationMix": 0.5}})"));
    const Vec2 goal = skeleton.FindBone("goal")->World().origin;
    // The goal is the square root of 2 away and both arm bones are 1 long, so the elbow bends by a
    // right angle. Bending clockwise makes that -90.
    EXPECT_TRUE(Near(TipOf(skeleton, "lower"), goal));
    EXPECT_NEAR(skeleton.FindBone("lower")->appliedRotation, -90, 0.01f);
    EXPECT_TRUE(Near(skeleton.FindBone("tag")->World().origin, goal / 2.0f));
    // Halfway between the tag's own 30 degrees and the goal's 30 + 90 = 120.
    EXPECT_NEAR(skeleton.FindBone("tag")->World().Angle(), 75, 0.01f);

    skeleton.FindBone("goal")->position = {0, 50};
    skeleton.IkConstraints()[0].mix = 0.5f;
    skeleton.UpdateWorld();
    // The stretched arm would point to 120 degrees and rests at 30, so a mix of 0.5 gives 75.
    EXPECT_NEAR(Heading(TipOf(skeleton, "lower")), 75, 0.1f) << "half way to pointing at what is out of reach";
}

TEST_F(SkeletonTest, SkinsChoosePicturesAndBonesAndMotionsTurnThem) {
    const SkeletonData& data =
        AddSkeleton(R"("bones": {"root": {}, "hat": {"parent": "root", "position": [3, 0], "needsSkin": true}},
        "slots": {"body": {"bone": "root", "attachment": "main"}, "hat": {"bone": "hat", "attachment": "main"}},
        "skins": {"default": {"attachments": {"body": {"main": {"sprite": "effects/puff"}}}},
                  "fancy": {"bones": ["hat"], "attachments": {"hat": {"main": {"sprite": "effects/star"}}}}},
        "motions": {"turn": {"duration": 4, "rotations": {"root": [[0, 0], [4, 360]]}}})");
    // With no skin chosen, a bone that needs one stays inactive.
    EXPECT_FALSE(Skeleton(data).FindBone("hat")->IsActive());

    const Renderer& renderer = *Build(R"({"components": {"SkeletonAnimator": {"motion": "turn"},
        "SkeletonRenderer": {"skin": "fancy", "skeletonData": ")" +
                                      data.Id() + R"("}}})")
                                    .GetComponent<Renderer>();
    // The pictures lie 3 apart and add 0.64 to the width. The body counts although "fancy" has no
    // picture for it, as the default skin fills in.
    EXPECT_TRUE(Near(XY(renderer.GetBounds().Size()), {3.64f, 0.64f}));
    Seconds(1);
    // A full turn in 4 seconds is 90 degrees after one, which takes the centre from (1.5, 0) to
    // (0, 1.5).
    EXPECT_TRUE(Near(XY(renderer.GetBounds().center), {0, 1.5f}, 0.05f));
}

// In turn: no bones at all, two bones that are each other's parent, a slot on an unknown bone, and
// a constraint whose bone is the root and its own target.
TEST_F(SkeletonTest, RefusesDataThatDoesNotHangTogether) {
    for (const char* members : {
             R"("bones": {})",
             R"("bones": {"root": {}, "a": {"parent": "b"}, "b": {"parent": "a"}})",
             R"("bones": {"root": {}}, "slots": {"hat": {"bone": "head"}})",
             R"("bones": {"root": {}}, "ikConstraints": {"arm": {"bone": "root", "target": "root"}})",
         }) {
        EXPECT_THROW(AddSkeleton(members), ContentError) << members;
    }
}

}  // namespace
}  // namespace engine
