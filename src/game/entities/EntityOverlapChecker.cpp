/*
 * Forwards trigger contacts on this object to the entity's overlap list, which decides whether the
 * entity fits. OnValidate searches upward for the entity only if none was set.
 */
#include "game/entities/EntityOverlapChecker.h"

#include "engine/content/Fields.h"

namespace game {

void EntityOverlapChecker::Describe(Fields<EntityOverlapChecker>& fields) {
    fields.Setting("spawnableEntity", &EntityOverlapChecker::_spawnableEntity);
}

void EntityOverlapChecker::OnValidate() {
    if (!_spawnableEntity) _spawnableEntity = GetComponentInParent<SpawnableEntity>();
}

void EntityOverlapChecker::OnTriggerEnter(Collider& other) {
    Log::Debug("adding overlap from {}", Name());
    _spawnableEntity->AddOverlap(other);
}

}  // namespace game
