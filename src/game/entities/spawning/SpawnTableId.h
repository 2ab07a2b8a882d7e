#pragma once

#include <string>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"

namespace game {

/// A setting that names an item of a spawn table, as a spawn manager looks it up. Empty names none.
struct SpawnTableId : std::string {
    SpawnTableId() = default;
    SpawnTableId(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

}  // namespace game

namespace engine {

template <>
struct Codec<game::SpawnTableId> {
    static void Read(const Json& json, game::SpawnTableId& id, const Reader& reader) {
        id = game::SpawnTableId(json.AsString());
        if (id.empty()) return;
        reader.GetLibrary().WhenLoaded([&library = reader.GetLibrary(), json, id] {
            if (!game::GeneralObjectSpawnConfiguration::AnyLists(library, id))
                json.Fail("there is no item \"" + id + "\" in a spawn table");
        });
    }
    static Json Write(const game::SpawnTableId& id) { return std::string(id); }
};

}  // namespace engine
