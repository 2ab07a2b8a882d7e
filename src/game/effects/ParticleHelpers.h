#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

/// Lets content choose whether an effect's particles move with it or stay behind.
class ParticleHelpers : public Component {
public:
    static void Describe(Fields<ParticleHelpers>& fields);

    void SetSimulationSpaceWorld(bool world);

private:
    void OnValidate() override;

    Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
