#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

/// The spawn table: which template each item id stands for.
class GeneralObjectSpawnConfiguration : public Asset {
public:
    using Table = std::map<std::string, TemplateOf<SpawnableEntity>>;

    struct SpawnableObject {
        static void Describe(Fields<SpawnableObject>& fields);

        std::string Id;
        TemplateOf<SpawnableEntity> Template;
    };

    static void Describe(Fields<GeneralObjectSpawnConfiguration>& fields);

    /// Throws `ContentError` if an id is listed twice or names no template.
    Table SpawnableObjects() const;
    /// Whether some spawn table of the content lists the id; also before the tables are checked.
    static bool AnyLists(const Library& library, const std::string& id);
    static constexpr const char* kEntry = "item";
    static constexpr const char* kTables = "a spawn table";

private:
    void OnValidate() override { SpawnableObjects(); }

    std::vector<SpawnableObject> _spawnableObjects;
};

}  // namespace game
