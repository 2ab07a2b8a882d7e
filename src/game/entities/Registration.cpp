#include "game/entities/Registration.h"

#include "engine/content/Registry.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/entities/looks/MaterialHandler.h"
#include "game/entities/looks/RandomTransformations.h"
#include "game/entities/looks/SpriteVariants.h"

namespace game {

void RegisterEntities(engine::Registry& registry) {
    registry.Components<MaterialHandler, RandomTransformations, SpriteVariants>();
    registry.Assets<EntityColorsSO>();
}

}  // namespace game
