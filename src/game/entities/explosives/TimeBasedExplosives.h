#pragma once

#include "game/entities/explosives/ExplosiveEntity.h"

namespace game {

/// Blows up when its fuse has burnt down. The fuse stands still while the game is paused.
class TimeBasedExplosives : public ExplosiveEntity {
public:
    static void Describe(Fields<TimeBasedExplosives>& fields);

private:
    void Update() override;

    float _fuzeTime = 2.0f;  // seconds of game time
    float _timer = 0.0f;
};

}  // namespace game
