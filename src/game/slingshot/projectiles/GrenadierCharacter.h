#pragma once

#include "engine/content/Template.h"
#include "game/entities/explosives/ExplosiveEntityOnCollision2D.h"
#include "game/slingshot/projectiles/RazirEvidadisCharacterControllerBase.h"

namespace game {

/// Drops one grenade on whatever she is flying over.
class GrenadierCharacter final : public RazirEvidadisCharacterControllerBase {
public:
    static void Describe(Fields<GrenadierCharacter>& fields);

    void PerformAction() override;

private:
    void OnValidate() override;

    Ref<Transform> _grenadeSpawnPoint;
    TemplateOf<ExplosiveEntityOnCollision2D> _grenadeTemplate;
};

}  // namespace game
