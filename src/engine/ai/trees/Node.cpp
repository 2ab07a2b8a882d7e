#include "engine/ai/trees/Node.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Log.h"

namespace engine {

void Node::Reset() {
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

void Composite::Describe(Fields<Composite>& fields) {
    fields.Setting("children", &Composite::_children);
}

void Composite::ResetChildren() {
    for (const auto& child : _children) child->Reset();
}

void Decorator::Describe(Fields<Decorator>& fields) {
    fields.Setting("child", &Decorator::_child);
}

void Decorator::ResetChildren() {
    if (_child) _child->Reset();
}

}  // namespace engine
