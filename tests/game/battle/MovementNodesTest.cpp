/*
 * Drives movement components and behaviour tree actions in a small scene and checks where a mover
 * ends up. One test sets RBMoveToTarget by hand, while the others grow a tree from JSON, let
 * frames pass and read the tree's status, its variables or its trace. WalkWith joins the two
 * halves: it builds a tree on a fresh mover, fills the tree's variable with a post and returns the
 * final x.
 */
#include "game/battle/Detection.h"
#include "game/battle/soldier/RBMoveToTarget.h"
#include "game/battle/soldier/SoldierUtility.h"
#include "support/TreeTest.h"

namespace game {
namespace {

class MovementNodesTest : public testing_support::TreeTest {
protected:
    static constexpr const char* kMover = R"("Rigidbody": {"gravityScale": 0, "constraints": "Upright"},
        "BoxCollider": {}, "RBMoveToTarget": {"myRB": ".", "stopDistance": 0.1})";

    static GameObject& Post(float x) {
        return Build(R"({"layer": "Cover", "components": {"BoxCollider": {"isTrigger": true}}})",
                     {.position = kRight * x});
    }

    /// Where a mover that starts at 0 is when the action has ended, with `$post` standing at `postX`.
    float WalkWith(const std::string& action, float postX) {
        // Runs once for every row of a table inside one test, so it restarts before growing the
        // next tree.
        Restart();
        BehaviourTreeOwner& tree = Grow(action, R"("post": {})", kMover);
        // The tree is grown with an empty `post`, which is filled here, before RunUntil starts to
        // poll for success.
        tree.Variable<Ref<Transform>>("post") = Post(postX).GetTransform();
        EXPECT_TRUE(RunUntil([&] { return tree.GetStatus() == Status::Success; }, 10)) << action;
        return tree.GetTransform().Position().x;
    }
};

TEST_F(MovementNodesTest, TheMoverSlowsDownNearItsGoalAndBacksOffFromObstacles) {
    auto& mover = Build(R"({"components": {"Rigidbody": {}, "RBMoveToTarget": {"myRB": "."}}})")
                      .RequireComponent<RBMoveToTarget>();
    mover.RB().SetVelocity({0, -1, 0});
    // With a speed of 4, a goal 3 away gives the full 4, one 0.8 away gives 4 * 0.8 = 3.2, and one
    // 0.5 away gives 0 and counts as reached. Only x matters: the goal's height of 9 neither
    // delays arrival nor changes the falling speed of -1.
    for (const auto& [goal, speed] : {std::pair{-3.0f, -4.0f}, std::pair{0.8f, 3.2f}, std::pair{0.5f, 0.0f}}) {
        mover.SetLocation({goal, 9}, 4.0f);
        mover.Move();
        EXPECT_TRUE(testing_support::Near(mover.RB().Velocity(), {speed, -1, 0}));
        EXPECT_EQ(mover.ReachedDestination(), speed == 0.0f);
    }

    Post(1.5f);
    // The post's box reaches 0.5 to each side, so its near face is at 1.0. Keeping 3 away from
    // that moves the target to -2, although the requested goal was 9, and the mover backs off to
    // the left.
    mover.SetLocation({9, 0}, 4.0f, *Scene::Layers().FindMask("Cover"), 3.0f);
    mover.Move();
    EXPECT_NEAR(mover.TargetLocation().x, -2.0f, 0.01f);
    EXPECT_LT(mover.RB().Velocity().x, 0.0f);
}

TEST_F(MovementNodesTest, EachActionEndsWhereItShould) {
    struct Case {
        const char* action;
        float postX;
        float endX;
    };
    const Case cases[] = {
        {R"({"MoveTowardsObjectAction": {"target": "$post"}})", -4, -4},
        {R"({"MoveTowardsClosestSideOfObject": {"target": "$post", "keepDistance": 1}})", 4, 3},
        {R"({"MoveInDirection": {"distanceInDirection": 2, "isFlipped": true}})", 9, -2},
        {R"({"MoveInDirection": {"distanceInDirection": 2, "isFlipped": true, "moveBackwards": true}})", 9, 2},
        {R"({"MoveInDirection": {"distanceInDirection": 8, "possibleObstacles": "Cover", "keepDistance": 1}})", 5,
         3.5f},
        {R"({"MoveInRangeFromObject": {"objectToStayFrom": "$post", "minRange": 2, "maxRange": 2}})", 5, 3},
        {R"({"MoveInRangeFromObject": {"objectToStayFrom": "$post", "minRange": 4, "maxRange": 4}})", -1, 3},
    };
    // The tolerance of 0.15 leaves room for the stopDistance of 0.1 in kMover. An obstacle is
    // measured from its face (5 - 0.5 - 1 = 3.5), an object to stay from at its position (5 - 2 =
    // 3, or -1 + 4 = 3 when the mover starts too close).
    for (const Case& test : cases) EXPECT_NEAR(WalkWith(test.action, test.postX), test.endX, 0.15f) << test.action;
}

TEST_F(MovementNodesTest, ActionsWithoutTheirObject) {
    Grow(R"({"Selector": [{"MoveTowardsObjectAction": {}}, {"MoveTowardsClosestSideOfObject": {}},
        {"LogClosestObjectAction": {}}, {"ObjectDetectorAction": {}}, {"GetClosestObjectAction": {}},
        {"Sequence": [{"MoveInRangeFromObject": {}}, <a ok>]}]})",
         "", kMover);
    // The Selector reaches its last child only when the five before it have failed, and `a` runs
    // only when MoveInRangeFromObject has succeeded without an object.
    EXPECT_EQ(Trace(1), "a.");
    EXPECT_EQ(TakeError("Object must be assigned"), 1);
}

TEST_F(MovementNodesTest, TheDetectorReportsFourAndTheClosestIsPicked) {
    BehaviourTreeOwner& tree = Grow(R"({"Sequence": [
        {"Optional": {"child": {"ObjectDetectorAction": {"origin": ".", "range": [20, 1, 1], "targetLayers": "Cover", "result": "$found"}}}},
        {"GetClosestObjectAction": {"targetInfoArray": "$found", "position": [4.2, 0], "result": "$closest"}}]})",
                                    R"("found": {}, "closest": {})");
    Frames();
    EXPECT_EQ(tree.GetStatus(), Status::Success);
    // With no post in the scene the detector has nothing to report. Optional lets the Sequence go
    // on regardless, so the tree succeeds while `closest` stays empty.
    EXPECT_FALSE(tree.Variable<Ref<Transform>>("closest"));

    for (const float x : {1.0f, -2.0f, 4.0f, 3.0f, 9.0f, 12.0f}) Post(x);
    Frames();
    EXPECT_EQ(tree.Variable<ObjectDetectorArrayInfo>("found").Count, 4);
    // Six posts stand there, yet Count is 4. Seen from 4.2, the post at 4 is 0.2 away and beats
    // the one at 3, which is 1.2 away.
    EXPECT_EQ(tree.Variable<Ref<Transform>>("closest")->Position().x, 4.0f);
}

TEST_F(MovementNodesTest, TheDistanceUtilityIsAClampedShareOfItsRange) {
    auto& utility = Build(R"({"components": {"SoldierUtility": {"target": "Target"}},
        "children": {"Target": {"position": [15, 20, 50]}}})")
                        .RequireComponent<SoldierUtility>();
    // The offsets 15 and 20 make a distance of 25 in the plane, a quarter of 100. The depth of 50
    // must not count, as it would raise the distance to about 55.9.
    EXPECT_FLOAT_EQ(utility.TargetDistanceUtility(), 0.25f);
    Find("Target").GetTransform().SetPosition({500, 0, 0});
    EXPECT_EQ(utility.TargetDistanceUtility(), 1.0f);
}

}  // namespace
}  // namespace game
