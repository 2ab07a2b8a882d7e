#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/System.h"

namespace engine {

class Puppet;

/// Runs the enabled puppets, in the order in which they woke.
class Puppets : public System<Puppets> {
public:
    /// How many were simulated in the last step.
    static int ActiveCount() { return Get()._activeCount; }

    void Add(Puppet& puppet);

    void BeforePhysics();
    void AfterPhysics();
    void BeforeAnimation();
    void AfterAnimation();

private:
    void Run(void (Puppet::*phase)());

    std::vector<Ref<Puppet>> _puppets;
    int _activeCount = 0;
};

}  // namespace engine
