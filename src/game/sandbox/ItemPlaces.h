#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"

namespace game {

/// Places by item id, in the order written. Every id must be in a spawn table.
struct ItemPlaces : std::vector<std::pair<std::string, std::vector<Vec2>>> {};

}  // namespace game

namespace engine {

template <>
struct Codec<game::ItemPlaces> {
    using Table = detail::TableCodec<game::ItemPlaces, std::string, std::vector<Vec2>>;

    static void Read(const Json& json, game::ItemPlaces& items, const Reader& reader) {
        Table::Read(json, items, reader);
        reader.GetLibrary().WhenLoaded([&library = reader.GetLibrary(), json] {
            for (const auto& [id, places] : json.Members()) {
                if (!Spawnable(library, id)) places.Fail("there is no item \"" + id + "\" in the spawn table");
            }
        });
    }

    static Json Write(const game::ItemPlaces& items) { return Table::Write(items); }

private:
    static bool Spawnable(const Library& library, const std::string& id) {
        for (const auto* table : library.All<game::GeneralObjectSpawnConfiguration>()) {
            try {
                if (table->SpawnableObjects().contains(id)) return true;
            } catch (const ContentError&) {
                return true;  // a table that lists an id twice gives its own error
            }
        }
        return false;
    }
};

}  // namespace engine
