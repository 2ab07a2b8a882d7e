#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/base/Event.h"

namespace engine {

/// Raises an event list, which is how a tree calls the operations of components.
class Invoke : public ActionTask {
public:
    static void Describe(Fields<Invoke>& fields);

private:
    void OnStart() override;

    Event<> _calls;
};

}  // namespace engine
