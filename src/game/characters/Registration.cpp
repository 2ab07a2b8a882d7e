/*
 * Registers the character components declared directly in this folder with a single `Components`
 * call, then hands the same registry to the animal, attack, body, limb and soldier groups in turn.
 * Each group keeps its own list, so a new class in a subfolder belongs in that folder's function,
 * and only classes from this level are added here.
 */
#include "game/characters/Registration.h"

#include "engine/content/Registry.h"
#include "game/characters/CharacterInteractionController.h"
#include "game/characters/HumanoidEntity.h"
#include "game/characters/HumanoidInteractionController.h"
#include "game/characters/RagdollCharacterInteractionController.h"
#include "game/characters/VevorarController.h"
#include "game/characters/VevorarEntity.h"
#include "game/characters/VevorarEntityInteraction.h"
#include "game/characters/animals/Registration.h"
#include "game/characters/attacks/Registration.h"
#include "game/characters/body/Registration.h"
#include "game/characters/limbs/Registration.h"
#include "game/characters/soldier/Registration.h"

namespace game {

void RegisterCharacters(engine::Registry& registry) {
    registry.Components<HumanoidEntity, CharacterInteractionController, HumanoidInteractionController,
                        RagdollCharacterInteractionController, VevorarEntity, VevorarEntityInteraction,
                        VevorarController>();
    RegisterAnimals(registry);
    RegisterAttacks(registry);
    RegisterBodyModel(registry);
    RegisterLimbs(registry);
    RegisterSoldier(registry);
}

}  // namespace game
