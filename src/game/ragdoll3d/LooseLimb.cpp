/*
 * Adds an entity and its interaction controller to a limb, switches off the controller's freeze,
 * flip and delete events, and hands the entity the managers of the former owner, so the limb
 * answers to the same ones.
 */
#include "game/ragdoll3d/LooseLimb.h"

#include "game/effects/IParticlesManager.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/interaction/InteractionManager.h"

namespace game {

void LooseLimb::AddTo(GameObject& limb, const SpawnableEntity& formerOwner) {
    auto& entity = limb.AddComponent<LooseLimb>();
    auto& controller = limb.AddComponent<EntityInteractionController>();
    controller.AllowFreezeEvent(false);
    controller.AllowFlipEvent(false);
    controller.AllowDeleteEvent(false);
    entity.Init({formerOwner.GetTouchManager(), formerOwner.GetInteractionManager(), formerOwner.GetUIController(),
                 formerOwner.GetParticlesManager()},
                {});
}

}  // namespace game
