/*
 * Spawns the configured items through the spawn manager at start, which needs Inject to have run.
 * An item that can't be spawned is skipped and the rest still follow.
 */
#include "game/sandbox/PreparedSet.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

void PreparedSet::Describe(Fields<PreparedSet>& fields) {
    fields.Setting("items", &PreparedSet::_items);
}

void PreparedSet::Inject(Container& container) {
    _spawnManager = container.Resolve<ISpawnManager>();
}

void PreparedSet::Start() {
    for (const auto& [id, places] : _items) {
        for (const Vec2& place : places) {
            // Places are local: with the object at x = 10, unturned and unscaled, a place at x = 2
            // becomes x = 12.
            const Vec3 position = GetTransform().TransformPoint(WithZ(place));
            // The pieces of a set touch, which the fit check would refuse.
            if (SpawnableEntity* entity = _spawnManager->SpawnEntityWithID(id, position, false, false))
                entity->ForceFit();
        }
    }
}

}  // namespace game
