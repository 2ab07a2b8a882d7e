#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/base/Event.h"

namespace engine {

class Puppet;

/// What content wants done when something befalls a puppet.
struct PuppetEvent {
    static void Describe(Fields<PuppetEvent>& fields);

    /// Raises the callbacks, starts the animations, and tells whether it then switched to another behaviour.
    bool Trigger(Puppet& puppet) const;

    std::string switchToBehaviour;  // the name of its object; empty for none
    std::vector<ClipTransition> animations;
    Event<> callbacks;
};

}  // namespace engine
