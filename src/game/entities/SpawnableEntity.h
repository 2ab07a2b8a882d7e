#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/GameModeUIController.h"
#include "game/core/TouchManager.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class EntityColorsSO;
class EntityInteractionController;
class InteractionManager;
class IParticlesManager;
class ISandboxHud;

/// The services of the scene that every spawned entity is handed.
struct EntityServices {
    Ref<TouchManager> touchManager{};
    Ref<InteractionManager> interactionManager{};
    Ref<GameModeUIController> gameModeUIController{};
    Ref<IParticlesManager> particleManager{};
};

/// How one entity is spawned.
struct SpawnOptions {
    bool flipOnSpawn = false;
    bool overrideCanFit = false;  // released even if it overlaps something
    const EntityColorsSO* entityColors = nullptr;
    bool spawnInvincible = false;  // colliders that are not listed stay triggers
};

/// Base of everything that the player places. It begins as a hidden ghost, and at the end of its first frame is either
/// released into the simulation or, if it overlaps something, destroyed.
class SpawnableEntity : public Component, public ITriggerListener {
public:
    static void Describe(Fields<SpawnableEntity>& fields);

    /// Called by every spawner between making the entity and turning on its ghost mode.
    virtual void Init(const EntityServices& services, const SpawnOptions& options);
    void ForceFit() { _overrideCanFit = true; }
    /// The entity that undo destroys.
    virtual SpawnableEntity* GetReference() { return this; }

    virtual void DisableRenderers();
    virtual void EnableRenderers();
    virtual void MoveToMouseWorldPos();
    /// A ghost has kinematic bodies and trigger colliders, so that it records overlaps and pushes nothing.
    virtual void SetGhostMode(bool active);
    virtual void ReleaseEntity();
    /// Refuses the entity because its side of a battle is full.
    void DespawnTeamLimit() { Refuse(); }

    void SetCollidersEnabledStatus(bool active);
    void SetCollidersTriggerStatus(bool active);

    int PopulationCost() const { return _populationCost; }
    /// Flesh shows lost health in other colours than things do.
    virtual bool IsFlesh() const { return false; }
    bool IsGhostMode() const { return _isGhostMode; }
    bool CanFit() const { return _overlappingColliders.empty(); }
    const std::vector<Ref<Collider>>& OverlappingColliders() const { return _overlappingColliders; }
    /// A collider that enters twice is listed twice, and has to leave twice.
    void AddOverlap(Collider& other);
    void RemoveOverlap(Collider& other);
    void OnTriggerEnter(Collider& other) override { AddOverlap(other); }
    void OnTriggerExit(Collider& other) override { RemoveOverlap(other); }

    /// The first listed collider. Throws `MissingObject` when there is none.
    Collider& GetCollider() const;
    const std::vector<Ref<Collider>>& GetColliders() const { return _colliders; }
    /// The first listed body, or null.
    Rigidbody* GetRB() const { return _rbs.empty() ? nullptr : _rbs.front().Get(); }
    const std::vector<Ref<Rigidbody>>& GetRBS() const { return _rbs; }
    Renderer* GetRenderer() const { return _renderer.Get(); }
    const std::vector<Ref<Renderer>>& GetRenderers() const { return _allRenderers; }
    Transform& GetFollowTarget() const { return _overrideFollowTarget ? *_overrideFollowTarget : GetTransform(); }

    // What `Init` was given or found; null before it.
    const EntityColorsSO* EntityColors() const { return _entityColors; }
    TouchManager* GetTouchManager() const { return _services.touchManager.Get(); }
    InteractionManager* GetInteractionManager() const { return _services.interactionManager.Get(); }
    GameModeUIController* GetUIController() const { return _services.gameModeUIController.Get(); }
    IParticlesManager* GetParticlesManager() const { return _services.particleManager.Get(); }
    EntityInteractionController* GetEntityInteractionManager() const { return _entityInteractionController.Get(); }
    /// The HUD, if it is the sandbox's.
    ISandboxHud* GetSandboxHud() const;

    bool IsFlipped() const;

    /// Raised once, when the placement ends: true if the entity was released, false if it was refused.
    Event<bool> EntityReleasedEvent;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Ref<Rigidbody> _rb;
    Ref<Collider> _collider;

private:
    Task<> CheckFit();
    void FindRenderers();
    void Refuse();
    void EndPlacement(bool released);

    int _populationCost = 0;
    std::vector<Ref<Rigidbody>> _rbs;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Renderer>> _allRenderers;
    Ref<Renderer> _renderer;
    Ref<Transform> _overrideFollowTarget;

    std::vector<Ref<Collider>> _overlappingColliders;
    EntityServices _services;
    Ref<EntityInteractionController> _entityInteractionController;
    const EntityColorsSO* _entityColors = nullptr;
    bool _startedKinematic = false;
    bool _isGhostMode = false;
    bool _flipOnSpawn = false;
    bool _overrideCanFit = false;
    bool _placementEnded = false;
};

}  // namespace game
