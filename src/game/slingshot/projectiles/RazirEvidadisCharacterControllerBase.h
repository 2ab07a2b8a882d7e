#pragma once

#include "engine/inject/Contracts.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsListeners2D.h"
#include "game/core/TouchManager.h"
#include "game/effects/IParticlesManager.h"
#include "game/entities/explosives/ExplosiveEntity2D.h"
#include "game/health/Health.h"
#include "game/slingshot/projectiles/IRazirEvidadisCharacterController.h"

namespace game {

/// A projectile of the slingshot. From its launch until the next one is loaded, a press anywhere but on the UI runs
/// its action.
class RazirEvidadisCharacterControllerBase : public Component,
                                             public IRazirEvidadisCharacterController,
                                             public IDisposable,
                                             public ITriggerListener2D {
public:
    static void Describe(Fields<RazirEvidadisCharacterControllerBase>& fields);

    /// At the launch.
    virtual void Init(TouchManager& touchManager, IParticlesManager& particlesManager);
    void PerformAction() override;
    void Dispose() override;

    Rigidbody2D* TargetRigidbody() const { return _targetRb.Get(); }
    Collider2D* TargetCollider() const { return _targetCollider.Get(); }
    Transform* CameraFollowPoint() const { return _cameraFollowPoint.Get(); }
    /// Whether it is inside a trigger.
    bool Collided() const { return _collided; }

    void OnTriggerEnter2D(Collider2D& /*other*/) override { _collided = true; }
    void OnTriggerExit2D(Collider2D& /*other*/) override { _collided = false; }

protected:
    RazirEvidadisCharacterControllerBase() = default;

    Ref<Health> _health;
    Ref<ExplosiveEntity2D> _explosiveEntity;  // optional
    Ref<IParticlesManager> _particlesManager;
    bool _actionPerformed = false;

    void OnValidate() override;

private:
    void Awake() override { _health->SetCanCollide(false); }
    void OnDestroy() override { Dispose(); }

    void Touched(const TouchDTO& touch);
    void ShowActionHint(bool show) const;

    Ref<Rigidbody2D> _targetRb;
    Ref<Collider2D> _targetCollider;
    Ref<Transform> _cameraFollowPoint;
    Ref<GameObject> _actionHint;  // optional; shown for as long as a press would do something
    Ref<TouchManager> _touchManager;
    bool _collided = false;
};

/// The plain projectile.
class RegularCharacter final : public RazirEvidadisCharacterControllerBase {};

/// The battering ram; its weight is its only trick.
class StrikeCharacter final : public RazirEvidadisCharacterControllerBase {};

}  // namespace game
