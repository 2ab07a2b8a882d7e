/*
 * Defines a list of item ids with their places, and the codec that reads and writes it as a JSON
 * table. Reading also queues a check of the ids.
 */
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
        // The check waits until the library has loaded, since the spawn tables may not be there
        // yet. The JSON is captured by value because the callback outlives this call, and it lets
        // a failure point at the offending entry.
        reader.GetLibrary().WhenLoaded([&library = reader.GetLibrary(), json] {
            for (const auto& [id, places] : json.Members()) {
                if (!game::GeneralObjectSpawnConfiguration::AnyLists(library, id))
                    places.Fail("there is no item \"" + id + "\" in a spawn table");
            }
        });
    }

    static Json Write(const game::ItemPlaces& items) { return Table::Write(items); }
};

}  // namespace engine
