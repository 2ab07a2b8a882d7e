/*
 * Carries a placed entity from hidden ghost to released or refused. Awake hides it and starts
 * CheckFit, the spawner then calls Init and turns on ghost mode, and trigger contacts fill the
 * overlap list meanwhile. At the end of the frame CheckFit reads that list and calls ReleaseEntity
 * or Refuse, which both finish in EndPlacement. The lists of bodies, colliders and renderers are
 * shared by these steps, so they must be complete before ghost mode or visibility is switched.
 */
#include "game/entities/SpawnableEntity.h"

#include <algorithm>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/ISandboxHud.h"
#include "game/entities/spawning/PopulationManager.h"

namespace game {

namespace {

// Skips null and whatever the list already holds, so a part set both singly and in the list
// appears once.
template <class T>
void ListOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

/// Parts of an entity may have been destroyed since they were listed.
template <class T, class Setter>
void SetOnEach(const std::vector<Ref<T>>& list, Setter setter, bool value) {
    for (const Ref<T>& item : list) {
        if (item) ((*item).*setter)(value);
    }
}

}  // namespace

void SpawnableEntity::Describe(Fields<SpawnableEntity>& fields) {
    // No more than a whole scene holds, so that the population's sum stays far from the integer limit.
    fields.Setting("populationCost", &SpawnableEntity::_populationCost, Range{0, PopulationManager::PopulationLimit()});
    fields.Setting("rb", &SpawnableEntity::_rb);
    fields.Setting("rbs", &SpawnableEntity::_rbs);
    fields.Setting("collider", &SpawnableEntity::_collider);
    fields.Setting("colliders", &SpawnableEntity::_colliders);
    fields.Setting("allRenderers", &SpawnableEntity::_allRenderers);
    fields.Setting("renderer", &SpawnableEntity::_renderer);
    fields.Setting("overrideFollowTarget", &SpawnableEntity::_overrideFollowTarget);
    fields.State("isGhostMode", &SpawnableEntity::_isGhostMode);
    fields.Operation("SetCollidersEnabledStatus", &SpawnableEntity::SetCollidersEnabledStatus);
    fields.Operation("SetCollidersTriggerStatus", &SpawnableEntity::SetCollidersTriggerStatus);
}

void SpawnableEntity::Awake() {
    // CheckFit waits for the end of the frame before it looks at anything, so starting it ahead of
    // the set-up below, and of Init, does no harm.
    StartRoutine(*this, CheckFit());
    FindRenderers();
    DisableRenderers();
    if (!_rb) _rb = GetComponent<Rigidbody>();
    // Must be read before ghost mode makes the bodies kinematic, or the entity's own state would
    // be lost.
    _startedKinematic = _rb && _rb->IsKinematic();
}

void SpawnableEntity::FindRenderers() {
    // The search is a fallback for when neither the list nor the single renderer is set. With only
    // the list set, GetRenderer stays null.
    if (_allRenderers.empty() && !_renderer) _renderer = GetComponentInChildren<Renderer>();
    ListOnce(_allRenderers, _renderer);
}

void SpawnableEntity::Init(const EntityServices& services, const SpawnOptions& options) {
    _services = services;
    _entityColors = options.entityColors;
    _flipOnSpawn = options.flipOnSpawn;
    _overrideCanFit = options.overrideCanFit;
    // Ghost mode switches only listed colliders, so the single one has to join the list before the
    // spawner turns ghost mode on.
    ListOnce(_colliders, _collider);
    ListOnce(_rbs, _rb);
    if (options.spawnInvincible) {
        for (Collider* collider : GetComponentsInChildren<Collider>()) collider->SetTrigger(true);
    }
    _entityInteractionController = GetComponent<EntityInteractionController>();
}

void SpawnableEntity::Start() {
    // Waits for Start because the interaction controller is not known until Init has run.
    if (_flipOnSpawn && _entityInteractionController) _entityInteractionController->FlipEvent();
}

void SpawnableEntity::OnDestroy() {
    const ISandboxHud* hud = GetSandboxHud();
    PopulationManager* population = hud != nullptr ? hud->GetPopulationManager() : nullptr;
    if (population != nullptr) population->EntityDeleted(*this);
    EntityReleasedEvent.Clear();
}

void SpawnableEntity::DisableRenderers() {
    SetOnEach(_allRenderers, &Renderer::SetEnabled, false);
}

void SpawnableEntity::EnableRenderers() {
    SetOnEach(_allRenderers, &Renderer::SetEnabled, true);
}

void SpawnableEntity::SetCollidersEnabledStatus(bool active) {
    SetOnEach(_colliders, &Collider::SetEnabled, active);
}

void SpawnableEntity::SetCollidersTriggerStatus(bool active) {
    SetOnEach(_colliders, &Collider::SetTrigger, active);
}

void SpawnableEntity::MoveToMouseWorldPos() {
    GetTransform().SetPosition(_services.touchManager->TouchLiveWorldPosition());
}

void SpawnableEntity::SetGhostMode(bool active) {
    _isGhostMode = active;
    // An entity whose body began kinematic keeps all its bodies as they are; otherwise release
    // would set them moving.
    if (!_startedKinematic) {
        for (Rigidbody* body : GetComponentsInChildren<Rigidbody>()) body->SetKinematic(active);
    }
    SetCollidersTriggerStatus(active);
}

Task<> SpawnableEntity::CheckFit() {
    co_await EndOfFrame();
    // The placement may be over already, for instance through DespawnTeamLimit, and a doomed
    // object must not be released.
    if (_placementEnded || GetGameObject().IsDoomed()) co_return;
    if (CanFit() || _overrideCanFit) {
        ReleaseEntity();
    } else {
        Refuse();
        Log::Info("Can not fit entity");
    }
}

void SpawnableEntity::ReleaseEntity() {
    // Listeners are told last, so they find the entity solid and visible.
    SetGhostMode(false);
    EnableRenderers();
    EndPlacement(true);
}

void SpawnableEntity::Refuse() {
    // Comes before Destroy because OnDestroy clears the event's listeners.
    EndPlacement(false);
    Destroy(GetGameObject());
}

void SpawnableEntity::EndPlacement(bool released) {
    // The flag is set before the event is raised, so a listener that ends the placement again
    // causes no second event.
    if (!std::exchange(_placementEnded, true)) EntityReleasedEvent.Raise(released);
}

void SpawnableEntity::AddOverlap(Collider& other) {
    // A collider that is destroyed reports no exit.
    std::erase_if(_overlappingColliders, [](const Ref<Collider>& collider) { return !collider; });
    _overlappingColliders.emplace_back(other);
}

void SpawnableEntity::RemoveOverlap(Collider& other) {
    // Erases a single entry: if A, A and B are listed and A leaves once, A and B remain and CanFit
    // is still false. A collider that is not listed is ignored.
    const auto found = std::ranges::find(_overlappingColliders, Ref<Collider>(other));
    if (found != _overlappingColliders.end()) _overlappingColliders.erase(found);
}

Collider& SpawnableEntity::GetCollider() const {
    if (_colliders.empty()) throw MissingObject("The entity " + Name() + " lists no collider.");
    return *_colliders.front();
}

ISandboxHud* SpawnableEntity::GetSandboxHud() const {
    // Casting null gives null, so this also works before Init, as when OnDestroy runs early.
    return dynamic_cast<ISandboxHud*>(GetUIController());
}

bool SpawnableEntity::IsFlipped() const {
    return RequireComponent<EntityInteractionController>().IsFlipped();
}

}  // namespace game
