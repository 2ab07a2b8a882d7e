/*
 * Creates entities from templates under a chosen or default parent and announces each one through
 * OnSpawn.
 */
#include "game/entities/spawning/SpawnerBase.h"

#include "engine/content/Fields.h"

namespace game {

void SpawnerBase::Describe(Fields<SpawnerBase>& fields) {
    fields.Setting("defaultTemplate", &SpawnerBase::_defaultTemplate);
    fields.Setting("defaultObjectsContainer", &SpawnerBase::_defaultObjectsContainer);
}

SpawnableEntity& SpawnerBase::SpawnInternal(const TemplateOf<SpawnableEntity>& source,
                                            const SpawnParameters& spawnParameters) {
    const Ref<Transform>& parent = spawnParameters.Parent ? spawnParameters.Parent : _defaultObjectsContainer;
    // The rotation comes from the template, since the spawn parameters carry just a parent and a
    // position.
    SpawnableEntity& entity = Instantiate(source, {.position = spawnParameters.Position,
                                                   .rotation = source->GetTransform().LocalRotation(),
                                                   .parent = parent.Get()});
    // Listeners run before the caller gets the entity back, so they see it before the caller has
    // initialised it.
    OnSpawn.Raise(entity);
    return entity;
}

}  // namespace game
