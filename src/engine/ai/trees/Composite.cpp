/*
 * Takes the child nodes from content and passes a reset on to each, in list order.
 */
#include "engine/ai/trees/Composite.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void Composite::Describe(Fields<Composite>& fields) {
    fields.Setting("children", &Composite::_children);
}

void Composite::ResetChildren() {
    for (const auto& child : _children) child->Reset();
}

}  // namespace engine
