#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/core/Prelude.h"
#include "game/effects/ParticleEvents.h"

namespace game {

/// Shows one of its particle systems, any but the last, and vanishes when that has stopped.
class Blood : public Component {
public:
    static void Describe(Fields<Blood>& fields);

private:
    void OnValidate() override;
    void Awake() override;
    void OnParticleSystemStopped();

    std::vector<Ref<ParticleSystem>> _bloodParticles;  // all inactive at first
    Ref<ParticleEvents> _particleEvents;
};

}  // namespace game
