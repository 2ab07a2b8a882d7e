/*
 * Registers all animal components in one call: the shared health, scatter and self-righting parts,
 * then those of the chicken, the octopus and the T-rex. `AnimalAnimationController` and
 * `AnimalEntityInteractionController` are listed in their own right as well as serving as bases,
 * so an animal can use them directly. `AnimalController` and `WalkingAnimalController` are left
 * out, as they serve here only as bases for the concrete controllers.
 */
#include "game/characters/animals/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/animals/AnimalAnimationController.h"
#include "game/characters/animals/AnimalEntityInteractionController.h"
#include "game/characters/animals/AnimalHealth.h"
#include "game/characters/animals/ChickenAnimationController.h"
#include "game/characters/animals/ChickenController.h"
#include "game/characters/animals/ChickenEntityInteractionController.h"
#include "game/characters/animals/PartScatter.h"
#include "game/characters/animals/SelfRightBehavior.h"
#include "game/characters/animals/TRexController.h"
#include "game/characters/animals/octopus/OctopusAnimationController.h"
#include "game/characters/animals/octopus/OctopusController.h"
#include "game/characters/animals/octopus/OctopusEntityInteractionController.h"

namespace game {

void RegisterAnimals(engine::Registry& registry) {
    registry.Components<AnimalHealth, AnimalAnimationController, AnimalEntityInteractionController, PartScatter,
                        SelfRightBehavior, ChickenController, ChickenAnimationController,
                        ChickenEntityInteractionController, OctopusController, OctopusAnimationController,
                        OctopusEntityInteractionController, TRexController>();
}

}  // namespace game
