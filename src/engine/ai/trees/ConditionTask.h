#pragma once

#include <string>
#include <utility>

#include "engine/ai/trees/Node.h"

namespace engine {

/// A yes-or-no check. It stands as a leaf, or is handed to a decorator, which then enables and disables it.
class ConditionTask : public Node {
public:
    static void Describe(Fields<ConditionTask>& fields);

    /// Called before the first of a run of checks.
    virtual void Enable() {}
    virtual void Disable() {}
    /// No, whether inverted or not, when the check cannot be made.
    bool Holds() {
        const bool result = Check();
        return !std::exchange(_unanswerable, false) && result != _invert;
    }

protected:
    virtual bool Check() = 0;
    /// For `Check` to return when it lacks what it checks: reports why, and makes the answer no.
    bool CannotAnswer(const std::string& why) {
        ReportError(why);
        _unanswerable = true;
        return false;
    }

private:
    Status OnExecute() final;
    void OnReset() final { Disable(); }

    bool _invert = false;
    bool _unanswerable = false;
};

}  // namespace engine
