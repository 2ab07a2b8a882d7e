/*
 * Brings nodes to rest and reaches their object and name through the owner, which must be set
 * first.
 */
#include "engine/ai/trees/Node.h"

#include "engine/ai/trees/BehaviourTreeOwner.h"
#include "engine/base/Log.h"

namespace engine {

void Node::Reset() {
    // A node at rest ends the walk, so nothing below it is visited.
    if (_status == Status::Resting) return;
    OnReset();
    ResetChildren();
    _status = Status::Resting;
}

GameObject& Node::GetGameObject() const {
    return _owner->GetGameObject();
}

void Node::ReportError(std::string_view message) const {
    Log::Error("{} on {}: {}", TypeName(typeid(*this)), _owner->Name(), message);
}

}  // namespace engine
