#pragma once

#include <vector>

#include "game/characters/soldier/SoldierEntity.h"

namespace game {

/// The sandbox's soldier. While activated it swings what it holds, or its fists, or fires its gun at the gun's rate.
class SoldierAI final : public SoldierEntity {
public:
    static void Describe(Fields<SoldierAI>& fields);

    void DisableRenderers() override { ShowRenderers(false); }
    void EnableRenderers() override { ShowRenderers(true); }
    bool IsFlesh() const override { return true; }

    // Wired by content.
    /// Starts the attack sequence, unless a gun is held.
    void Activated();
    /// For every frame of the activation.
    void CheckForShoot();
    /// The time between the two does not count toward the next shot.
    void Paused();
    void Unpaused();

private:
    void Awake() override;

    void ShowRenderers(bool shown) const;
    const WeaponBase* HeldGun() const;

    std::vector<Ref<Renderer>> _renderers;
    float _timeSinceLastShot = 0.0f;  // the game time of that shot
    float _pauseStartTime = 0.0f;
    float _totalPausedTime = 0.0f;
    bool _frozen = false;
};

}  // namespace game
