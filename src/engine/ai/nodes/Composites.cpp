/*
 * Ticks the children of composite nodes and turns their statuses into the parent's own. An ordered
 * one remembers the child it stopped at and goes on from there on the next tick, while Parallel
 * visits its children from the first each time.
 */
#include "engine/ai/nodes/Composites.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void OrderedComposite::Describe(Fields<OrderedComposite>& fields) {
    fields.Base<Composite>();
    fields.Setting("dynamic", &OrderedComposite::_dynamic);
}

Status OrderedComposite::OnExecute() {
    if (GetStatus() != Status::Running) _running = 0;
    for (size_t i = _dynamic ? 0 : _running; i < _children.size(); ++i) {
        Node& child = *_children[i];
        if (child.GetStatus() != Status::Running) child.Reset();
        const Status status = child.Execute();
        if (status != Status::Running && status != Status::Error && status != _endsOn) continue;
        // If child 2 was running and a dynamic pass now stops at child 0, child 2 is interrupted
        // here.
        if (i < _running) _children[_running]->Reset();
        _running = i;
        return status;
    }
    return _otherwise;
}

Status Parallel::OnExecute() {
    for (const auto& child : _children) {
        const Status status = child->Execute();
        if (status == Status::Running || status == Status::Optional) continue;
        for (const auto& other : _children) other->Reset();
        return status;
    }
    return _children.empty() ? Status::Optional : Status::Running;
}

}  // namespace engine
