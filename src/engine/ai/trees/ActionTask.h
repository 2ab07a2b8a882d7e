#pragma once

#include "engine/ai/trees/Node.h"

namespace engine {

/// A leaf that does something. It is started once, then updated on every tick, the first included, until it ends
/// itself.
class ActionTask : public Node {
protected:
    void EndAction(bool success) { _result = success ? Status::Success : Status::Failure; }

    virtual bool HasAgent() const { return true; }
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// When it has ended or is interrupted.
    virtual void OnStop() {}
    virtual void OnPause() {}

private:
    Status OnExecute() final;
    void OnReset() final;
    void OnGraphPaused() final;

    Status _result = Status::Resting;
};

}  // namespace engine
