#pragma once

#include "game/weapons/explosions/VeskoExplosion.h"

namespace game {

/// Goes off a while after it has been activated.
class VeskoExplosionAfterTime : public VeskoExplosion {
public:
    static void Describe(Fields<VeskoExplosionAfterTime>& fields);

    void Activate() { _activated = true; }

private:
    void Update() override;

    float _timeTillExplode = 2.0f;  // seconds of game time
    float _timeElapsed = 0.0f;
    bool _activated = false;
};

}  // namespace game
