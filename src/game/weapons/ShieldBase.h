#pragma once

#include "game/weapons/WeaponBase.h"

namespace game {

/// A carried shield. It has no action of its own.
class ShieldBase : public WeaponBase {
public:
    bool CanUse() const override { return true; }
    void TryUse() override {}
    void AllowUse() override {}
};

}  // namespace game
