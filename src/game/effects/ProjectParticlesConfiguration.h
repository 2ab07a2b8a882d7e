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
    /// Whether some particles table of the content lists the id; also before the tables are checked.
    static bool AnyLists(const Library& library, const std::string& name);
    static constexpr const char* kEntry = "effect";
    static constexpr const char* kTables = "the particles table";

private:
    void OnValidate() override;

    std::vector<ParticleData> _particles;
    Dictionary _dictionary;
};

}  // namespace game
