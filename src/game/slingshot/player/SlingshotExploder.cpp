/*
 * Replaces the slingshot with flying wreckage. Explode spawns the blast, moves the parts and the
 * current projectile under its own object, flings them away from its position, and finally
 * destroys the player's parent. Init must have supplied the particles manager by then.
 */
#include "game/slingshot/player/SlingshotExploder.h"

#include "engine/content/Fields.h"
#include "game/effects/BlastEffect.h"
#include "game/entities/explosives/ExplosiveEntity2D.h"
#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

namespace game {

void SlingshotExploder::Describe(Fields<SlingshotExploder>& fields) {
    fields.Setting("slingshotPlayer", &SlingshotExploder::_slingshotPlayer);
    fields.Setting("parts", &SlingshotExploder::_parts);
    fields.Setting("explosionParticleName", &SlingshotExploder::_explosionParticleName);
    fields.Setting("explosionForce", &SlingshotExploder::_explosionForce);
    fields.Setting("extraScale", &SlingshotExploder::_extraScale, Range::AtLeast(0));
}

void SlingshotExploder::OnValidate() {
    if (!_slingshotPlayer) throw ContentError("a slingshot exploder needs its \"slingshotPlayer\"");
    if (_explosionParticleName.empty()) throw ContentError("a slingshot exploder needs its \"explosionParticleName\"");
}

void SlingshotExploder::Explode() {
    SpawnEffect();
    for (const auto& part : _parts) Throw(part->GetGameObject(), *part);
    if (const auto* projectile = _slingshotPlayer->PlayerModel()) {
        projectile->TargetCollider()->SetEnabled(true);  // or it would fall through the ground
        Throw(projectile->GetGameObject(), *projectile->TargetRigidbody());
    }
    // This has to come last: whatever still hangs below that parent is destroyed with it, the
    // player included.
    Destroy(*_slingshotPlayer->GetGameObject().Parent());
}

void SlingshotExploder::SpawnEffect() const {
    Transform* effect = SpawnBlastEffect(_particlesManager.Get(), _explosionParticleName, GetTransform().Position());
    // With an extra scale of 0.5, an effect of scale (1, 1, 1) grows to (1.5, 1.5, 1.5). Without
    // an effect there is nothing to scale, and the explosion goes on.
    if (effect != nullptr) effect->SetLocalScale(effect->LocalScale() + _extraScale);
}

void SlingshotExploder::Throw(GameObject& object, Rigidbody2D& body) const {
    object.SetParent(&GetGameObject());
    // A kinematic body is not moved by gravity or forces, so this is switched off before the
    // fling.
    body.SetKinematic(false);
    Fling2D(body, GetTransform().Position(), _explosionForce);
}

}  // namespace game
