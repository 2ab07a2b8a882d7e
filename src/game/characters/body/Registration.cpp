/*
 * Hands the registry the body part, the organism, the bullet and the gun, each with its own static
 * Describe for its settings.
 */
#include "game/characters/body/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/body/BodyPart.h"
#include "game/characters/body/GenericBullet.h"
#include "game/characters/body/GenericGun.h"
#include "game/characters/body/Organism.h"

namespace game {

void RegisterBodyModel(engine::Registry& registry) {
    registry.Components<BodyPart, Organism, GenericBullet, GenericGun>();
}

}  // namespace game
