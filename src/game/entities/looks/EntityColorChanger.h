#pragma once

#include <optional>
#include <vector>

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

class EntityColorsSO;

/// Shows an entity's state on its renderers: an outline while it is selected, a flash after damage or a hard impact,
/// and a tint by the health it has lost. References left out in content are taken from its own object, and the
/// renderers from that and all below it.
class EntityColorChanger : public Component, public ICollisionListener {
public:
    static void Describe(Fields<EntityColorChanger>& fields);

    void HealthOnOnDamageEvent(float damage, DamageType damageType);
    /// Flashes if the impact was hard.
    void OnCollisionF(float f);

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

    MaterialPropertyBlock CurrentLook(const EntityColorsSO& palette) const;

    Ref<Rigidbody> _rb;
    bool _animateDamage = true;
    Ref<VeskoPlayHealth> _health;
    float _grDamageAnimationTimer = 0.0f;  // seconds since the last flash, so a new entity starts with one
    Ref<SpawnableEntity> _entity;
    Ref<Renderer> _renderer;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<MaterialPropertyBlock> _mpbs;         // one for each renderer
    std::optional<MaterialPropertyBlock> _shownLook;  // what the blocks were last given
    bool _isFlesh = false;
};

}  // namespace game
