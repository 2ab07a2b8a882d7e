/*
 * Spawns entities from two sources: taps that place the selected inventory item, and requests by
 * id. Both go through SpawnEntity, which applies the population limit, turns failures into null
 * and hands the particle manager to explosives. The callers then finish the entity, by PlaceTapped
 * for a tap or by Init and ghost mode for an id. The touch handlers added in the constructor are
 * removed in Dispose.
 */
#include "game/sandbox/SpawnManager.h"

#include <exception>
#include <utility>

#include "game/core/ComponentExtensions.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/explosives/ExplosiveEntity.h"
#include "game/entities/interaction/InteractionManager.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/ui/build_menu/BuildMenuController.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/WeaponBase.h"
#include "game/weapons/explosions/VeskoExplosion.h"

namespace game {

SpawnManager::SpawnManager(const GeneralObjectSpawnConfiguration& configuration, ISpawner& spawner,
                           ISelectionManager& selectionManager, TouchManager& touchManager,
                           InteractionManager& interactionManager, PopulationManager& populationManager,
                           GameModeUIController& uiController, IParticlesManager& particlesManager,
                           GlobalActionsManager& globalActionsManager, BuildMenuController& buildMenuController,
                           const EntityColorsSO& entityColors)
    : SpawnManagerBase(configuration, spawner, selectionManager, globalActionsManager,
                       {touchManager, interactionManager, uiController, particlesManager}),
      _populationManager(populationManager),
      _buildMenuController(buildMenuController),
      _entityColors(&entityColors) {
    Log::Debug("Is entityColors set: {}", entityColors.ColSelected().a != 0.0f ? "True" : "False");
    touchManager.OnTouchEvent.Add(this, &SpawnManager::HandleTouchStarted);
    touchManager.OnTouch2StartedEvent.Add(this, &SpawnManager::HandleTouch2Started);
    touchManager.OnTouch2EndedEvent.Add(this, &SpawnManager::HandleTouch2Ended);
}

// Takes the handlers off the touch manager, which would otherwise go on calling this object. It
// reads _services after the base Dispose, so the base has to leave that in place.
void SpawnManager::Dispose() {
    SpawnManagerBase::Dispose();
    _services.touchManager->OnTouchEvent.RemoveAll(this);
    _services.touchManager->OnTouch2StartedEvent.RemoveAll(this);
    _services.touchManager->OnTouch2EndedEvent.RemoveAll(this);
    OnSpawnEvent.Clear();
}

// A tap spawns only if its press was recorded, no second finger took part, it didn't start on the
// UI and an inventory item is selected.
void SpawnManager::HandleTap(const TouchDTO& /*touch*/) {
    if (!_touchStartedDTO) return;
    // Read and cleared in one step, so a two-finger gesture uses up this tap and doesn't block the
    // next one.
    const bool hadSecondFinger = std::exchange(_twoTouchesWereOn, false);
    if (hadSecondFinger || _touchStartedDTO->IsTouchUI || !_selectionManager->SelectedInventoryObject()) return;
    SpawnSelected(*_touchStartedDTO);
}

// Spawns the selected item where the press began. A press on empty space takes any item, but a
// press on an object goes ahead only if that object or a parent has a HeldWeaponManager and the
// item is a weapon.
void SpawnManager::SpawnSelected(const TouchDTO& press) {
    const TemplateOf<SpawnableEntity> source = SetSpawnableToSelectedEntity();
    if (!source) return;
    HeldWeaponManager* slot = nullptr;
    if (press.TouchObject) {
        slot = ComponentExtensions::GetComponentInSelfOrParent<HeldWeaponManager>(*press.TouchObject);
        if (slot == nullptr || source->GetComponent<WeaponBase>() == nullptr) return;
    }

    SpawnableEntity* entity = SpawnEntity(source, {.Position = press.TouchWorldPosition()});
    Log::Debug("Handled Tap for spawnmanager");
    if (entity == nullptr) return;
    PlaceTapped(*entity, Options());
    OnSpawnEvent.Raise();

    // Without a slot the item just stays where it was placed. With one, the weapon is equipped,
    // then forced to fit because it overlaps its holder, and the inventory item is unselected.
    if (slot == nullptr) return;
    slot->EquipWeapon(entity->RequireComponent<WeaponBase>());
    entity->ForceFit();
    _buildMenuController->UnselectLastInventoryItem();
}

// Returns null at the population limit and after an exception, which is logged here, so callers
// need only a null check. The limit is tested before spawning, so a refused item never enters the
// scene.
SpawnableEntity* SpawnManager::SpawnEntity(const TemplateOf<SpawnableEntity>& objToSpawn,
                                           const SpawnParameters& parameters) {
    try {
        if (!_populationManager->CanSpawn(objToSpawn->PopulationCost())) {
            _populationManager->TriedSpawningAtPopulationLimit();
            Log::Info("At population limit");
            return nullptr;
        }
        SpawnableEntity& entity = _spawner->Spawn(objToSpawn, parameters);
        HandEffectsToBlasts(entity);
        return &entity;
    } catch (const MissingObject&) {
        Log::Error("TargetedSpawn is null");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

// Spawns by id without needing a tap or a selection, and doesn't raise OnSpawnEvent. An unknown id
// and a failed spawn both give null. The entity is returned in ghost mode; PreparedSet follows up
// with ForceFit.
SpawnableEntity* SpawnManager::SpawnEntityWithID(const std::string& entityId, const Vec3& spawnPos,
                                                 bool frozenByDefault, bool invincible) {
    _twoTouchesWereOn = false;
    const TemplateOf<SpawnableEntity> source = GetEntityWithId(entityId);
    SpawnableEntity* entity = source ? SpawnEntity(source, {.Position = spawnPos}) : nullptr;
    if (entity == nullptr) return nullptr;

    SpawnOptions options = Options();
    options.spawnInvincible = invincible;
    entity->Init(_services, options);
    if (frozenByDefault) entity->RequireComponent<EntityInteractionController>().FreezeEntity();
    entity->SetGhostMode(true);
    return entity;
}

// Covers both kinds of exploding component; an entity with neither is left unchanged.
void SpawnManager::HandEffectsToBlasts(const SpawnableEntity& entity) const {
    IParticlesManager* particles = _services.particleManager.Get();
    if (auto* explosive = entity.GetComponent<ExplosiveEntity>()) explosive->SetParticleManager(particles);
    if (auto* explosion = entity.GetComponent<VeskoExplosion>()) explosion->SetParticleManager(particles);
}

// Built afresh for each spawn, so it carries the flip state of that moment. SpawnEntityWithID adds
// invincibility to its own copy.
SpawnOptions SpawnManager::Options() const {
    return {.flipOnSpawn = _globalActionsManager->EntityFlipped(), .entityColors = _entityColors};
}

}  // namespace game
