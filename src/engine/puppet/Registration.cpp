/*
 * Registers the three component types of the puppet code in one call; behaviours are not among
 * them.
 */
#include "engine/puppet/Registration.h"

#include "engine/content/Registry.h"
#include "engine/puppet/PropMuscle.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetSettings.h"

namespace engine {

void RegisterPuppet(Registry& registry) {
    registry.Components<Puppet, PropMuscle, PuppetSettings>();
}

}  // namespace engine
