/*
 * Takes the wrapped node from content and passes resets on to it when there is one.
 */
#include "engine/ai/trees/Decorator.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void Decorator::Describe(Fields<Decorator>& fields) {
    fields.Setting("child", &Decorator::_child);
}

void Decorator::ResetChildren() {
    if (_child) _child->Reset();
}

}  // namespace engine
