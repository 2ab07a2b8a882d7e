#pragma once

#include "game/weapons/bullets/VeskoPlayBullet.h"

namespace game {

/// A ray bullet that burns: it draws no blood, and sparks on whatever it hits.
class VeskoPlayLaserBullet : public VeskoPlayBullet {
private:
    void HandleRealHit(const RaycastHit& hit) override;
};

}  // namespace game
