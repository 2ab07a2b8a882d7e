/*
 * Turns the list of items written in content into a lookup table from id to template, and answers
 * whether an id is listed at all. Validation builds the table once just for its checks, so a
 * faulty list is reported before a spawn manager asks for it.
 */
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"

namespace game {

void GeneralObjectSpawnConfiguration::SpawnableObject::Describe(Fields<SpawnableObject>& fields) {
    fields.Setting("id", &SpawnableObject::Id);
    fields.Setting("template", &SpawnableObject::Template);
}

void GeneralObjectSpawnConfiguration::Describe(Fields<GeneralObjectSpawnConfiguration>& fields) {
    fields.Setting("spawnableObjects", &GeneralObjectSpawnConfiguration::_spawnableObjects);
}

GeneralObjectSpawnConfiguration::Table GeneralObjectSpawnConfiguration::SpawnableObjects() const {
    Table table;
    for (const SpawnableObject& object : _spawnableObjects) {
        if (!object.Template) throw ContentError("the item id \"" + object.Id + "\" names no template");
        // An existing key makes emplace leave the table unchanged and return false, which is how a
        // duplicate shows.
        const bool isNew = table.emplace(object.Id, object.Template).second;
        if (!isNew) throw ContentError("the item id \"" + object.Id + "\" is listed twice");
    }
    return table;
}

}  // namespace game

namespace game {

bool GeneralObjectSpawnConfiguration::AnyLists(const Library& library, const std::string& id) {
    return std::ranges::any_of(library.All<GeneralObjectSpawnConfiguration>(), [&](const auto* table) {
        // Searches the raw list instead of building the table, which could throw on a faulty
        // entry.
        return std::ranges::find(table->_spawnableObjects, id, &SpawnableObject::Id) != table->_spawnableObjects.end();
    });
}

}  // namespace game
