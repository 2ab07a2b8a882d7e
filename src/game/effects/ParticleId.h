#pragma once

#include <string>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"
#include "game/effects/ProjectParticlesConfiguration.h"

namespace game {

/// A setting that names an effect of the particles table, as the particles manager looks it up. Empty names none.
struct ParticleId : std::string {
    ParticleId() = default;
    ParticleId(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

}  // namespace game

namespace engine {

template <>
struct Codec<game::ParticleId> {
    static void Read(const Json& json, game::ParticleId& id, const Reader& reader) {
        id = game::ParticleId(json.AsString());
        if (id.empty()) return;
        reader.GetLibrary().WhenLoaded([&library = reader.GetLibrary(), json, id] {
            for (const auto* table : library.All<game::ProjectParticlesConfiguration>()) {
                if (table->Lists(id)) return;
            }
            json.Fail("there is no effect \"" + id + "\" in the particles table");
        });
    }
    static Json Write(const game::ParticleId& id) { return std::string(id); }
};

}  // namespace engine
