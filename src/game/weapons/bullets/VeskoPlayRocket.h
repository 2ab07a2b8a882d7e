#pragma once

#include "engine/async/Task.h"
#include "game/weapons/bullets/VeskoPlayBullet.h"

namespace game {

class VeskoExplosion;

/// A ray bullet that also sets off its own explosion where it hits.
class VeskoPlayRocket : public VeskoPlayBullet {
public:
    static void Describe(Fields<VeskoPlayRocket>& fields);

private:
    void OnValidate() override;
    void HandleRealHit(const RaycastHit& hit) override;
    void Vanish() override;

    Task<> VanishAfterBlast();

    Ref<VeskoExplosion> _explosion;
};

}  // namespace game
