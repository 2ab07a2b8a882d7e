/*
 * Grows small trees from JSON and compares the trace their leaves leave with an expected string. A
 * leaf writes its name each time it runs and a dot when it ends or is stopped, so a running leaf
 * shows no dot. The marks ok, fail and run give a leaf's result. Trace returns what its own ticks
 * wrote.
 */
#include "support/TreeTest.h"

namespace engine {
namespace {

using BehaviourTreeTest = testing_support::TreeTest;

TEST_F(BehaviourTreeTest, CompositesRunTheirChildrenInOrder) {
    struct Case {
        const char* root;
        const char* trace;  // of two ticks
        Status status;
    };
    // A plain Sequence resumes at its running child (a.bb), while a dynamic one starts again from
    // the first (a.ba.b). Optional hides its child's result: a Sequence goes on past a failure,
    // and a Selector finds no success in it. In the last case the second dot is a, stopped because
    // b failed.
    const Case cases[] = {
        {R"({"Sequence": [<a ok>, <b fail>, <c ok>]})", "a.b.a.b.", Status::Failure},
        {R"({"Sequence": [<a ok>, <b run>]})", "a.bb", Status::Running},
        {R"({"Sequence": {"dynamic": true, "children": [<a ok>, <b run>]}})", "a.ba.b", Status::Running},
        {R"({"Sequence": [{"Optional": {"child": <a fail>}}, <b ok>]})", "a.b.a.b.", Status::Success},
        {R"({"Selector": [<a fail>, <b ok>, <c ok>]})", "a.b.a.b.", Status::Success},
        {R"({"Selector": [{"Optional": {"child": <a ok>}}]})", "a.a.", Status::Failure},
        {R"({"Parallel": [<a run>, <b run>]})", "abab", Status::Running},
        {R"({"Parallel": [<a run>, <b fail>]})", "ab..ab..", Status::Failure},
    };
    for (const Case& test : cases) {
        BehaviourTreeOwner& tree = Grow(test.root);
        EXPECT_EQ(Trace(2), test.trace) << test.root;
        EXPECT_EQ(tree.GetStatus(), test.status) << test.root;
        // Stops this tree, so that it does not write into the next case's trace.
        tree.SetEnabled(false);
    }
}

TEST_F(BehaviourTreeTest, AGlobalFlagInterruptsARunningAction) {
    Grow(R"({"Selector": {"dynamic": true, "children": [
        {"While": {"condition": {"CheckBool": {"value": "$global.alarm"}}, "child": <a run>}}, <b run>]}})");
    // The test has set no alarm yet, and the condition counts as false.
    EXPECT_EQ(Trace(2), "bb");

    auto& globals = Build(R"({"components": {"GlobalBlackboard": {"variables": {"alarm": true}}}})");
    // The dot belongs to b, which is stopped after a has run in the same tick.
    EXPECT_EQ(Trace(2), "a.a");
    globals.RequireComponent<GlobalBlackboard>().Variable<bool>("alarm") = false;
    // Here a is stopped first, and then b runs in both ticks.
    EXPECT_EQ(Trace(2), ".bb");
}

TEST_F(BehaviourTreeTest, EachOwnerHasItsOwnVariablesAndSubTreesTakeArguments) {
    // The % names refer to the subtree's arguments and the $ names to the owner's variables. With
    // the default of 9 seconds neither tree would be done after 2; with 1 and 3 just the quick one
    // is.
    AddContent("test/nap", R"({"type": "BehaviourTree", "arguments": {"seconds": 9, "flag": {}}, "root": {"Sequence": [
        {"WaitSeconds": {"seconds": "%seconds"}}, {"SetBool": {"target": "%flag"}}]}})");
    const std::string root = R"({"SubTree": {"tree": "test/nap", "seconds": "$nap", "flag": "$rested"}})";
    BehaviourTreeOwner& quick = Grow(root, R"("nap": 1, "rested": false)");
    BehaviourTreeOwner& slow = Grow(root, R"("nap": 3, "rested": false)");
    Seconds(2);
    EXPECT_TRUE(quick.Variable<bool>("rested"));
    EXPECT_FALSE(slow.Variable<bool>("rested"));
}

TEST_F(BehaviourTreeTest, PausingHoldsTheTreeAndDisablingStopsIt) {
    BehaviourTreeOwner& tree = Grow(R"({"Sequence": [<a ok>, <b run>]})");
    Frames();
    const float elapsed = tree.ElapsedTime();
    tree.Pause();
    EXPECT_EQ(Trace(5), "");
    EXPECT_EQ(tree.ElapsedTime(), elapsed);
    tree.Resume();
    // The running b goes on, and a is not run again.
    EXPECT_EQ(Trace(1), "b");

    tree.SetEnabled(false);
    tree.SetEnabled(true);
    // Disabling forgets the position, so the sequence begins at a.
    EXPECT_EQ(Trace(1), "a.b");
}

TEST_F(BehaviourTreeTest, AnActionMayDisableItsOwnTree) {
    const BehaviourTreeOwner& tree = Grow(R"({"Parallel": [<a run>, {"Optional": {"child":
        {"Invoke": {"calls": [{"target": ".", "call": "BehaviourTreeOwner.SetEnabled", "args": [false]}]}}}}]})");
    // The tree stops in its first tick, which ends a, and the other two ticks add nothing.
    EXPECT_EQ(Trace(3), "a.");
    EXPECT_EQ(tree.GetStatus(), Status::Resting);
}

TEST_F(BehaviourTreeTest, RefusesFaultyTrees) {
    // In order: an unknown node, variable and property, an argument outside a subtree, an action
    // used as a condition, and one variable used as both flag and number. Each must fail in Grow,
    // before a tick.
    for (const char* root : {R"({"Nonsense": {}})", R"({"CheckBool": {"value": "$missing"}})",
                             R"({"CheckBool": {"value": "@No.Property"}})", R"({"CheckBool": {"value": "%missing"}})",
                             R"({"While": {"condition": <a ok>, "child": <b ok>}})",
                             R"({"Sequence": [{"CheckBool": {"value": "$x"}}, {"WaitSeconds": {"seconds": "$x"}}]})"}) {
        EXPECT_THROW(Grow(root, R"("x": {})"), ContentError) << root;
    }
}

}  // namespace
}  // namespace engine
