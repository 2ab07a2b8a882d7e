#pragma once

#include <string>

#include "engine/ai/trees/TreeFields.h"
#include "support/EngineTest.h"

namespace testing_support {

/// Grows behaviour trees from inline JSON. In it, `<a ok>`, `<a fail>` and `<a run>` stand for an action that adds its
/// letter to the trace on every tick and a full stop when it stops.
class TreeTest : public EngineTest {
protected:
    TreeTest();

    /// `variables` and `components` are the members of a JSON object, without its braces.
    static engine::BehaviourTreeOwner& Grow(const std::string& root, const std::string& variables = "",
                                            const std::string& components = "");

    /// Adds a tree to the content and returns its id.
    static std::string AddTree(const std::string& root, const std::string& variables = "");

    /// What the actions did in the next frames.
    std::string Trace(int frames);
};

}  // namespace testing_support
