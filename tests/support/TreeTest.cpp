/*
 * Builds behaviour trees from short text and records what their actions do as a string that a test
 * can compare. `Grow` adds the tree to the content and builds an object that owns it; `Trace` then
 * runs frames and returns the record.
 */
#include "support/TreeTest.h"

#include <regex>

#include "engine/ai/trees/ActionTask.h"

namespace testing_support {
namespace {

class TracedAction : public engine::ActionTask {
public:
    static void Describe(engine::Fields<TracedAction>& fields) {
        fields.Setting("letter", &TracedAction::_letter);
        fields.Setting("outcome", &TracedAction::_outcome);
    }

    // Shared by all actions, so the letters of different nodes appear in the order in which they
    // ran.
    static inline std::string trace;

private:
    void OnUpdate() override {
        trace += _letter;
        // Every outcome but "run" and "ok" ends the action as a failure.
        if (_outcome != "run") EndAction(_outcome == "ok");
    }

    void OnStop() override { trace += '.'; }

    std::string _letter;
    std::string _outcome;
};

}  // namespace

TreeTest::TreeTest() {
    engine::TreeTypes::Nodes<TracedAction>();
}

std::string TreeTest::AddTree(const std::string& root, const std::string& variables) {
    static int count = 0;
    static const std::regex kShorthand(R"(<(\w) (\w+)>)");
    const std::string id = "test/tree" + std::to_string(count++);
    // Letter a with outcome ok becomes {"TracedAction": {"letter": "a", "outcome": "ok"}}; other
    // JSON passes through unchanged.
    const std::string nodes =
        std::regex_replace(root, kShorthand, R"({"TracedAction": {"letter": "$1", "outcome": "$2"}})");
    AddContent(id, R"({"type": "BehaviourTree", "variables": {)" + variables + R"(}, "root": )" + nodes + "}");
    return id;
}

engine::BehaviourTreeOwner& TreeTest::Grow(const std::string& root, const std::string& variables,
                                           const std::string& components) {
    return Build(R"({"components": {)" + components + (components.empty() ? "" : ",") +
                 R"("BehaviourTreeOwner": {"tree": ")" + AddTree(root, variables) + R"("}}})")
        .RequireComponent<engine::BehaviourTreeOwner>();
}

std::string TreeTest::Trace(int frames) {
    // Drops what earlier frames recorded.
    TracedAction::trace.clear();
    Frames(frames);
    return TracedAction::trace;
}

}  // namespace testing_support
