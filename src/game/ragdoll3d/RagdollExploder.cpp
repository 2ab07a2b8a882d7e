/*
 * Cuts a limb through the base class, hangs it under the puppet's object and schedules the
 * destruction of the base object after the shared cleanup delay.
 */
#include "game/ragdoll3d/RagdollExploder.h"

#include "engine/content/Fields.h"

namespace game {

void RagdollExploder::Describe(Fields<RagdollExploder>& fields) {
    fields.Base<RagdollSeverer>();
    fields.Setting("baseGO", &RagdollExploder::_baseGO);
    fields.Setting("partsToDisconnect", &RagdollExploder::_partsToDisconnect);
}

void RagdollExploder::DetachMuscle(ConfigurableJoint& joint) {
    RagdollSeverer::DetachMuscle(joint);
    if (_puppet) joint.GetTransform().SetParent(&_puppet->GetTransform());
    if (_baseGO) Destroy(*_baseGO, kCleanupDelay);
}

}  // namespace game
