/*
 * Carries out a puppet event in a fixed order: callbacks first, then animations, then the switch
 * of behaviour.
 */
#include "engine/puppet/PuppetEvent.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Fields.h"
#include "engine/puppet/Puppet.h"

namespace engine {

void PuppetEvent::Describe(Fields<PuppetEvent>& fields) {
    fields.Setting("switchToBehaviour", &PuppetEvent::switchToBehaviour);
    fields.Setting("animations", &PuppetEvent::animations);
    fields.Setting("callbacks", &PuppetEvent::callbacks);
}

bool PuppetEvent::Trigger(Puppet& puppet) const {
    callbacks.Raise();
    // Without an animator the clips are skipped, but the switch is still tried.
    if (AnimationPlayer* animator = puppet.TargetAnimator()) {
        for (const ClipTransition& transition : animations) animator->Play(transition);
    }
    // An empty name gives false without asking the puppet.
    return !switchToBehaviour.empty() && puppet.ActivateBehaviour(switchToBehaviour);
}

}  // namespace engine
