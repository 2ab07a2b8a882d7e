/*
 * On the first press in flight, makes the TNT the projectile's explosive entity and then kills the
 * projectile through its health, in that order.
 */
#include "game/slingshot/projectiles/KamikazeCharacter.h"

#include "engine/content/Fields.h"

namespace game {

void KamikazeCharacter::Describe(Fields<KamikazeCharacter>& fields) {
    fields.Base<RazirEvidadisCharacterControllerBase>();
    fields.Setting("tntExplosive", &KamikazeCharacter::_tntExplosive);
}

void KamikazeCharacter::PerformAction() {
    if (std::exchange(_actionPerformed, true)) return;
    _explosiveEntity = _tntExplosive;
    _health->Kill(DamageType::Regular);
}

}  // namespace game
