/*
 * Gives projectiles their shared life: inert while loaded, responsive from Init, and silent again
 * after Dispose. Init subscribes to touches, and Touched passes a press on to the virtual
 * PerformAction, where derived classes put their own action. Player calls Init at the launch and
 * Dispose when it loads the next projectile.
 */
#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

#include "engine/content/Fields.h"

namespace game {

void RazirEvidadisCharacterControllerBase::Describe(Fields<RazirEvidadisCharacterControllerBase>& fields) {
    using Self = RazirEvidadisCharacterControllerBase;
    fields.Setting("health", &Self::_health);
    fields.Setting("targetRb", &Self::_targetRb);
    fields.Setting("targetCollider", &Self::_targetCollider);
    fields.Setting("cameraFollowPoint", &Self::_cameraFollowPoint);
    fields.Setting("explosiveEntity", &Self::_explosiveEntity);
    fields.Setting("actionHint", &Self::_actionHint);
    fields.State("actionPerformed", &Self::_actionPerformed);
}

// What content leaves out is on the projectile's own object.
void RazirEvidadisCharacterControllerBase::OnValidate() {
    if (!_health) _health = RequireComponent<Health>();
    if (!_targetRb) _targetRb = RequireComponent<Rigidbody2D>();
    if (!_targetCollider) _targetCollider = RequireComponent<Collider2D>();
    if (!_cameraFollowPoint) _cameraFollowPoint = GetTransform();
}

void RazirEvidadisCharacterControllerBase::Init(TouchManager& touchManager, IParticlesManager& particlesManager) {
    _touchManager = touchManager;
    _particlesManager = particlesManager;
    touchManager.OnTouchEvent.Add(this, &RazirEvidadisCharacterControllerBase::Touched);
    if (_explosiveEntity) _explosiveEntity->SetParticleManager(&particlesManager);
    // Awake turned this off, so the health ignores collisions for as long as the projectile waits
    // in the slingshot.
    _health->SetCanCollide(true);
    ShowActionHint(true);
}

void RazirEvidadisCharacterControllerBase::Touched(const TouchDTO& touch) {
    if (touch.IsTouchUI) return;
    // The hint goes at the first press that is not on the UI, whatever the action then does.
    ShowActionHint(false);
    PerformAction();
}

void RazirEvidadisCharacterControllerBase::ShowActionHint(bool show) const {
    if (_actionHint) _actionHint->SetActive(show);
}

void RazirEvidadisCharacterControllerBase::PerformAction() {
    Log::Debug("{} performed some action!", Name());
}

// This can run twice, once when the next projectile is loaded and again from OnDestroy, so its
// steps must bear repeating. It can also run before Init, when there is no touch manager to
// unsubscribe from.
void RazirEvidadisCharacterControllerBase::Dispose() {
    if (_touchManager) _touchManager->OnTouchEvent.Remove(this, &RazirEvidadisCharacterControllerBase::Touched);
    ShowActionHint(false);
    SetEnabled(false);
}

}  // namespace game
