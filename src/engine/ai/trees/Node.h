#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class BehaviourTreeOwner;

enum class Status : uint8_t {
    Failure,
    Success,
    Running,
    Resting,  // not run since the last reset
    Error,
    Optional,  // the parent ignores the result
};

constexpr auto NamesOf(Status /*type*/) {
    return std::array{"Failure", "Success", "Running", "Resting", "Error", "Optional"};
}

/// One node of one object's behaviour tree. It keeps the status of its last run until it is reset.
class Node : public Object {
public:
    Status Execute() { return _status = OnExecute(); }
    /// Brings the node and all below it to rest, interrupting what is running.
    void Reset();
    Status GetStatus() const { return _status; }

    /// What a dump shows while the node runs.
    virtual std::string Info() const { return {}; }

protected:
    BehaviourTreeOwner& Owner() const { return *_owner; }
    GameObject& GetGameObject() const;

    /// Logs a fault of the tree, naming the node and its object.
    void ReportError(std::string_view message) const;

    /// Once, when the whole tree is built. Like `OnValidate`, it must not touch the running engine.
    virtual void OnInit() {}
    virtual void OnGraphStarted() {}
    virtual void OnGraphPaused() {}
    virtual void OnGraphStopped() {}
    virtual Status OnExecute() = 0;
    /// The status is still that of the last run.
    virtual void OnReset() {}
    virtual void ResetChildren() {}

private:
    friend class BehaviourTreeOwner;

    BehaviourTreeOwner* _owner = nullptr;
    Status _status = Status::Resting;
};

}  // namespace engine
