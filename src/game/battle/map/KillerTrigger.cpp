/*
 * Follows a collider that enters to its limb, the limb's puppet and the puppet's target root, then
 * looks upwards from there for a BasePlayerAI to kill. Where a step finds nothing, nothing
 * happens.
 */
#include "game/battle/map/KillerTrigger.h"

#include "engine/content/Fields.h"
#include "engine/puppet/MuscleCollisionBroadcaster.h"
#include "engine/puppet/Puppet.h"
#include "game/battle/veteran/BasePlayerAI.h"

namespace game {

void KillerTrigger::Describe(Fields<KillerTrigger>& fields) {
    fields.Setting("killableLayers", &KillerTrigger::_killableLayers);
}

void KillerTrigger::OnTriggerEnter(Collider& other) {
    if (!_killableLayers.Contains(other.Layer())) return;
    const auto* limb = other.GetComponent<MuscleCollisionBroadcaster>();
    if (limb == nullptr || limb->GetPuppet() == nullptr) return;
    // Each limb that enters comes this way, so one soldier can receive several Kill calls.
    if (auto* soldier = limb->GetPuppet()->TargetRoot().GetGameObject().GetComponentInParent<BasePlayerAI>())
        soldier->Kill();
}

}  // namespace game
