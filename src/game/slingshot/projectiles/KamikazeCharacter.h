#pragma once

#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

namespace game {

/// Blows itself up: its charge is set to go off when it dies.
class KamikazeCharacter final : public RazirEvidadisCharacterControllerBase {
public:
    static void Describe(Fields<KamikazeCharacter>& fields);

    void PerformAction() override;

private:
    Ref<ExplosiveEntity2D> _tntExplosive;
};

}  // namespace game
