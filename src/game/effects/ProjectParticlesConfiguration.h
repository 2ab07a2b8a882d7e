#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game {

struct ParticleData {
    static void Describe(Fields<ParticleData>& fields);

    std::string Name;
    TemplateOf<ParticleSystem> Particle;
};

/// The table of effects by id.
class ProjectParticlesConfiguration : public Asset {
public:
    using Dictionary = std::map<std::string, TemplateOf<ParticleSystem>>;

    static void Describe(Fields<ProjectParticlesConfiguration>& fields);

    const Dictionary& ParticlesDictionary() const { return _dictionary; }
    /// Also before the table is checked.
    bool Lists(const std::string& name) const;

private:
    void OnValidate() override;

    std::vector<ParticleData> _particles;
    Dictionary _dictionary;
};

}  // namespace game
