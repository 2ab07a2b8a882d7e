#pragma once

#include "game/health/VeskoPlayHealth.h"
#include "game/ragdoll3d/RagdollExploder.h"

namespace game {

/// Bursts a ragdoll into its limbs when its health dies.
class ExplodePartsRagdollOnDeath : public Component {
public:
    static void Describe(Fields<ExplodePartsRagdollOnDeath>& fields);

private:
    void OnValidate() override;
    void Awake() override { _health->OnDeathEvent.Add(this, &ExplodePartsRagdollOnDeath::Explode); }
    void Explode();

    Ref<VeskoPlayHealth> _health;
    Ref<RagdollExploder> _ragdollDestruction;
};

}  // namespace game
