/*
 * Takes a limb off the puppet, records its transform and hands its body over to physics. The
 * derived classes extend this step, and since DetachEach calls it virtually, their additions run
 * for each joint in a list.
 */
#include "game/ragdoll3d/RagdollSeverer.h"

#include "engine/content/Fields.h"

namespace game {

void RagdollSeverer::Describe(Fields<RagdollSeverer>& fields) {
    fields.State("detachedBonesList", &RagdollSeverer::_detachedBonesList);
    fields.Operation("DetachMuscle", &RagdollSeverer::DetachMuscle);
    fields.Operation("DetachAllMuscles", &RagdollSeverer::DetachAllMuscles);
}

void RagdollSeverer::DetachMuscle(ConfigurableJoint& joint) {
    if (_puppet) _puppet->RemoveMuscleRecursive(joint);
    _detachedBonesList.emplace_back(joint.GetTransform());

    auto& body = joint.RequireComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::Plane);
    body.SetKinematic(false);
    Destroy(joint);
}

void RagdollSeverer::DetachEach(const std::vector<Ref<ConfigurableJoint>>& joints) {
    for (const Ref<ConfigurableJoint>& joint : joints) {
        // Cutting one joint may remove another in the list, so empty references are skipped.
        if (joint) DetachMuscle(*joint);
    }
}

bool RagdollSeverer::IsBoneDetached(const Transform& bone) const {
    return std::ranges::any_of(_detachedBonesList, [&](const Ref<Transform>& detached) { return detached == &bone; });
}

}  // namespace game
