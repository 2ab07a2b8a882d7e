#pragma once

#include "game/ragdoll3d/RagdollSeverer.h"

namespace game {

/// Bursts a ragdoll into a fixed list of limbs. They stay below the puppet and go with the body a while later.
class RagdollExploder final : public RagdollSeverer {
public:
    static void Describe(Fields<RagdollExploder>& fields);

    void DetachMuscle(ConfigurableJoint& joint) override;
    void DetachAllMuscles() override { DetachEach(_partsToDisconnect); }

private:
    Ref<GameObject> _baseGO;
    std::vector<Ref<ConfigurableJoint>> _partsToDisconnect;
};

}  // namespace game
