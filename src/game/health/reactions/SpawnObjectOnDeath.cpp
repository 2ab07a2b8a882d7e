/*
 * Lets content choose the health to watch and the template to leave behind.
 */
#include "game/health/reactions/SpawnObjectOnDeath.h"

#include "engine/content/Fields.h"

namespace game {

void SpawnObjectOnDeath::Describe(Fields<SpawnObjectOnDeath>& fields) {
    fields.Setting("health", &SpawnObjectOnDeath::_health);
    fields.Setting("objectToSpawn", &SpawnObjectOnDeath::_objectToSpawn);
}

}  // namespace game
