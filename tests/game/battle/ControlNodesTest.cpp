/*
 * Checks the game's own behaviour tree nodes by growing small trees and reading their trace. A
 * leaf such as <a fail> writes its letter at each tick and answers with fail, ok or run; a dot
 * marks that it ended or was stopped. Conditions are judged by the status of the tree after one
 * frame.
 */
#include <algorithm>

#include "game/core/Prelude.h"
#include "game/weapons/data/WeaponType.h"
#include "support/TreeTest.h"

namespace game {
namespace {

class ControlNodesTest : public testing_support::TreeTest {
protected:
    static double ShareOf(const std::string& trace, char letter, int ticks) {
        return static_cast<double>(std::ranges::count(trace, letter)) / ticks;
    }
};

TEST_F(ControlNodesTest, RunUntilRepeatsItsChildUntilTheTimeout) {
    BehaviourTreeOwner& tree = Grow(R"({"Sequence": [{"RunUntil": {"child": <a fail>,
        "condition": {"CustomTimeout": {"minRandom": 0.04, "maxRandom": 0.045}}}}, <b run>]})");
    // At sixty ticks a second the timeout of 0.04 to 0.045 falls between the second and third
    // tick. So a runs three times, and b has the remaining two.
    EXPECT_EQ(Trace(5), "a.a.a.bb");
    tree.SetEnabled(false);

    Grow(R"({"Sequence": [{"RunUntil": {"child": <a fail>, "endOnChildFailure": true, "condition": {"CheckBool": {}}}},
                          <b run>]})");
    // The child's first failure ends the loop, and b starts within the same tick: two ticks give
    // one a and two b.
    EXPECT_EQ(Trace(2), "a.bb");
}

TEST_F(ControlNodesTest, CustomFilterGivesItsChildOneTickForEachCooldown) {
    BehaviourTreeOwner& tree = Grow(R"({"CustomFilter": {"coolDownTime": 1, "child": <a ok>}})");
    Frames();
    EXPECT_EQ(tree.GetStatus(), Status::Failure);
    // The filter starts with its cooldown running, so the child's first tick comes only after
    // about 60 ticks, within the next trace of 10.
    EXPECT_EQ(Trace(55), "");
    EXPECT_EQ(tree.GetStatus(), Status::Optional);
    EXPECT_EQ(Trace(10), "a.");
    EXPECT_EQ(Trace(125), "a.a.");
}

TEST_F(ControlNodesTest, TheProbabilitySelectorFollowsItsWeights) {
    // The weights add up to 0.8. The remaining 0.2 becomes a direct failure, which sends the outer
    // Selector on to f.
    BehaviourTreeOwner& tree = Grow(R"({"Selector": [{"NewProbabilitySelector": {"childWeights": [0.3, 0.5],
        "calculateDirectFailureChance": true, "children": [<a ok>, <b ok>]}}, <f ok>]})");
    const std::string trace = Trace(2000);
    // Over 2000 draws the standard deviation is at most about 0.011, so a margin of 0.04 leaves
    // little room for chance failures.
    EXPECT_NEAR(ShareOf(trace, 'a', 2000), 0.3, 0.04);
    EXPECT_NEAR(ShareOf(trace, 'b', 2000), 0.5, 0.04);
    EXPECT_NEAR(ShareOf(trace, 'f', 2000), 0.2, 0.04);
    tree.SetEnabled(false);

    Grow(R"({"Selector": [{"NewProbabilitySelector": [<a fail>, <b ok>]}, <f ok>]})");
    const std::string retries = Trace(100);
    // When a is drawn and fails, b is tried in the same run. A failed child is not drawn twice,
    // and as b succeeds, f has no turn.
    EXPECT_NE(retries.find("a.b."), std::string::npos);
    EXPECT_EQ(retries.find("a.a."), std::string::npos);
    EXPECT_EQ(retries.find('f'), std::string::npos);
}

TEST_F(ControlNodesTest, OnlyADynamicWeaponSwitchFollowsAChangeMidRun) {
    // A dynamic switch stops a, hence the leading dot, and runs b for both ticks; the other stays
    // with a.
    for (const auto& [dynamic, trace] : {std::pair{"true", ".bb"}, std::pair{"false", "aa"}}) {
        BehaviourTreeOwner& tree = Grow(R"({"WeaponSwitch": {"enumCase": "$type", "children": [<a run>, <b run>],
            "dynamic": )" + std::string(dynamic) +
                                            "}}",
                                        R"("type": "None")");
        Frames();
        tree.Variable<WeaponType>("type") = WeaponType::Rifle;
        EXPECT_EQ(Trace(2), trace);
        tree.SetEnabled(false);
    }

    // There is no child for Minigun, and the switch then fails.
    const BehaviourTreeOwner& tree = Grow(R"({"WeaponSwitch": {"enumCase": "Minigun", "children": [<a run>]}})");
    Frames();
    EXPECT_EQ(tree.GetStatus(), Status::Failure);
}

TEST_F(ControlNodesTest, ConditionsOnPlaces) {
    Build(
        R"({"name": "Near", "position": [1.9, 0], "layer": "Cover", "components": {"BoxCollider": {"size": [0.4, 1, 1]}}})");
    Build(R"({"name": "Far", "position": [5, 0]})");
    Build(R"({"name": "Behind", "position": [-9, 0]})");
    // Behind is 9 away and still not farther than Near, so the comparison is not one of plain
    // distance. Near's closest edge is at 1.9 - 0.2 = 1.7, out of reach for a maxSideDistance of
    // 1.4.
    const std::pair<const char*, bool> cases[] = {
        {R"({"IsObjectAFartherThanB": {"object1": "$Far", "object2": "$Near"}})", true},
        {R"({"IsObjectAFartherThanB": {"object1": "$Near", "object2": "$Far"}})", false},
        {R"({"IsObjectAFartherThanB": {"object1": "$Behind", "object2": "$Near"}})", false},
        {R"({"IsObjectAFartherThanB": {"object1": "$Far"}})", false},
        {R"({"DetectedObjectIsInFront": {"origin": ".", "targetInfo": "$Far"}})", true},
        {R"({"DetectedObjectIsInFront": {"origin": ".", "targetInfo": "$Far", "isFlipped": true}})", false},
        {R"({"DetectedObjectIsInFront": {"origin": ".", "targetInfo": "$Far", "isFlipped": true, "isGlobalCheck": true}})",
         true},
        {R"({"ObjectIsCloseOnSide": {"layerMask": "Cover"}})", true},
        {R"({"ObjectIsCloseOnSide": {"layerMask": "Cover", "maxSideDistance": 1.4}})", false},
    };
    for (const auto& [root, holds] : cases) {
        BehaviourTreeOwner& tree = Grow(root, R"("Near": {}, "Far": {}, "Behind": {})", R"("BoxCollider": {})");
        // The variables are declared empty and must be filled before the first frame, when the
        // condition reads them.
        for (const char* name : {"Near", "Far", "Behind"})
            tree.Variable<Ref<Transform>>(name) = Find(name).GetTransform();
        Frames();
        EXPECT_EQ(tree.GetStatus() == Status::Success, holds) << root;
    }
}

TEST_F(ControlNodesTest, AConditionWithoutItsAgentReportsItAndAnswersNoEvenInverted) {
    const BehaviourTreeOwner& tree = Grow(R"({"Selector": [{"HasWeapon": {}}, {"CanUseWeaponCondition": {}},
        {"ObjectIsCloseOnSide": {}}, {"DetectedObjectIsInFront": {}}, {"HasWeapon": {"invert": true}},
        {"CanUseWeaponCondition": {"invert": true}}, {"ObjectIsCloseOnSide": {"invert": true}},
        {"DetectedObjectIsInFront": {"invert": true}}]})");
    Frames();
    EXPECT_EQ(tree.GetStatus(), Status::Failure);
    // Eight errors prove that every condition was asked: an inverted one that answered yes would
    // have ended the Selector early, with success.
    EXPECT_EQ(TakeError("Target value must be set"), 8);
}

}  // namespace
}  // namespace game
