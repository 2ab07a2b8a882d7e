/*
 * Declares an asset that hands out one of its listed effect ids at random.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/core/Prelude.h"
#include "game/effects/ParticleId.h"

namespace game {

/// Effect ids to choose among.
class RandomParticleConfiguration : public Asset {
public:
    static void Describe(Fields<RandomParticleConfiguration>& fields);

    // Relies on OnValidate having found at least one id.
    const std::string& GetRandomParticleName() const;

private:
    void OnValidate() override;

    std::vector<ParticleId> _particlesNames;
};

}  // namespace game
