/*
 * Runs children in order, stopping at the first that is running, in error or gives the ending
 * status.
 */
#include "engine/ai/nodes/OrderedComposite.h"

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
        // A child that ended earlier is reset to start afresh; a running one must keep its
        // progress.
        if (child.GetStatus() != Status::Running) child.Reset();
        const Status status = child.Execute();
        if (status != Status::Running && status != Status::Error && status != _endsOn) continue;
        if (i < _running) _children[_running]->Reset();
        _running = i;
        return status;
    }
    return _otherwise;
}

}  // namespace engine
