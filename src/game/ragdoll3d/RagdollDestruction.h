#pragma once

#include "engine/async/Task.h"
#include "game/ragdoll3d/RagdollSeverer.h"

namespace game {

/// Severs single limbs on request, and sees to it that they never outlive their body.
class RagdollDestruction final : public RagdollSeverer {
public:
    static void Describe(Fields<RagdollDestruction>& fields);

    void DetachMuscle(ConfigurableJoint& joint) override;
    /// All but the first two, which are the torso and the head.
    void DetachAllMuscles() override;
    /// Severs nothing; clears away `root` and the limbs already severed after a while.
    void DetachAllMusclesBattle(GameObject& root);

private:
    void OnDestroy() override { DestroyDetachedBones(); }

    Task<> DestroyObjectsAfterDelay(float delay, Ref<GameObject> root);
    void DestroyDetachedBones();
};

}  // namespace game
