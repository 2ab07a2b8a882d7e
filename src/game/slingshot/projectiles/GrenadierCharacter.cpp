/*
 * Answers the first press in flight by creating a grenade at the spawn point; later presses find
 * _actionPerformed set and do nothing.
 */
#include "game/slingshot/projectiles/GrenadierCharacter.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/Physics2D.h"

namespace game {

void GrenadierCharacter::Describe(Fields<GrenadierCharacter>& fields) {
    fields.Base<RazirEvidadisCharacterControllerBase>();
    fields.Setting("grenadeSpawnPoint", &GrenadierCharacter::_grenadeSpawnPoint);
    fields.Setting("grenadeTemplate", &GrenadierCharacter::_grenadeTemplate);
}

void GrenadierCharacter::OnValidate() {
    RazirEvidadisCharacterControllerBase::OnValidate();
    if (!_grenadeSpawnPoint || !_grenadeTemplate) {
        throw ContentError("a grenadier needs her \"grenadeSpawnPoint\" and \"grenadeTemplate\"");
    }
}

void GrenadierCharacter::PerformAction() {
    if (std::exchange(_actionPerformed, true)) return;
    auto& grenade = Instantiate(_grenadeTemplate, {.position = _grenadeSpawnPoint->Position()});
    // The grenade appears close to her and reacts to collisions, so the pair is excluded before
    // the two can touch.
    Physics2D::IgnoreCollision(*TargetCollider(), grenade.RequireComponent<Collider2D>());
    // The base's Init stored this manager at the launch, before it subscribed to presses.
    grenade.SetParticleManager(_particlesManager.Get());
}

}  // namespace game
