/*
 * Cuts limbs off a puppet and clears them away later. Each cut goes through the base class, which
 * records the limb in a shared list. That list is emptied when this component is destroyed, or a
 * fixed delay after a battle cleanup is requested.
 */
#include "game/ragdoll3d/RagdollDestruction.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/ragdoll3d/LooseLimb.h"

namespace game {

void RagdollDestruction::Describe(Fields<RagdollDestruction>& fields) {
    fields.Base<RagdollSeverer>();
    fields.Operation("DetachAllMusclesBattle", &RagdollDestruction::DetachAllMusclesBattle);
}

void RagdollDestruction::DetachMuscle(ConfigurableJoint& joint) {
    RagdollSeverer::DetachMuscle(joint);
    const auto* owner = GetComponentInParent<SpawnableEntity>();
    // Checked after the base call, so it sees the parent the limb has once cut.
    if (owner != nullptr && joint.GetComponentInParent<SpawnableEntity>() == nullptr) {
        LooseLimb::AddTo(joint.GetGameObject(), *owner);
    }
}

void RagdollDestruction::DetachAllMuscles() {
    constexpr size_t kMusclesKept = 2;
    std::vector<Ref<ConfigurableJoint>> joints;
    // The joints are copied out first because each cut removes muscles from the list read here.
    for (size_t i = kMusclesKept; _puppet && i < _puppet->Muscles().size(); ++i)
        joints.push_back(_puppet->Muscles()[i].joint);
    DetachEach(joints);
}

void RagdollDestruction::DetachAllMusclesBattle(GameObject& root) {
    StartRoutine(*this, DestroyObjectsAfterDelay(kCleanupDelay, root));
}

Task<> RagdollDestruction::DestroyObjectsAfterDelay(float delay, Ref<GameObject> root) {
    co_await Delay(delay);
    DestroyDetachedBones();
    if (root) Destroy(*root);
}

void RagdollDestruction::DestroyDetachedBones() {
    // Emptying the list first means a second call finds nothing to destroy.
    for (const Ref<Transform>& bone : std::exchange(_detachedBonesList, {})) {
        if (bone) Destroy(bone->GetGameObject());
    }
}

}  // namespace game
