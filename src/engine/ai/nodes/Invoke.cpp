/*
 * Raises the configured calls once per start and succeeds in that same tick.
 */
#include "engine/ai/nodes/Invoke.h"

#include "engine/ai/trees/TreeFields.h"

namespace engine {

void Invoke::Describe(Fields<Invoke>& fields) {
    fields.Setting("calls", &Invoke::_calls);
}

void Invoke::OnStart() {
    _calls.Raise();
    EndAction(true);
}

}  // namespace engine
