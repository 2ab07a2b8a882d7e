/*
 * Runs a swing's hit test once a frame while its window is open, and provides the test for
 * punches. `Open` starts the routine, which ends by itself once `Close` has cleared the flag or
 * the swing is over.
 */
#include "game/characters/soldier/HitWindow.h"

#include <utility>

#include "engine/async/Routines.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/weapons/hits/Blow.h"

namespace game {

void HitWindow::Open(const AnimationPlayer& player, std::function<bool()> checkHits) {
    _player = &player;
    _swing = player.CurrentState();
    _checkHits = std::move(checkHits);
    _hitboxStarted = true;
    // A routine that was closed but still waits for the next frame simply takes up the new swing
    // and test, so two loops never run side by side.
    if (!_hitboxRoutine) StartRoutine(*this, HitBoxCor());
}

void HitWindow::Close() {
    _hitboxStarted = false;
    _attackHit = false;
}

Task<> HitWindow::HitBoxCor() {
    _hitboxRoutine = true;
    while (_hitboxStarted && SwingGoesOn()) {
        // A hit ends the testing but not the loop, so the window stays open until the swing is
        // over or `Close` is called.
        if (!_attackHit) Guarded([this] { _attackHit = _checkHits(); });
        co_await NextFrame();
    }
    Close();
    _hitboxRoutine = false;
}

bool HitWindow::SwingGoesOn() const {
    return _player && _player->IsActiveAndEnabled() && _swing == _player->CurrentState();
}

bool PunchWith(const Component& attacker, const Fists& hitboxes, int attackIndex, LayerMask layers, float damage) {
    // A negative index turns into a huge one, so the single size check rejects it as well.
    const auto index = static_cast<size_t>(attackIndex);
    if (index >= hitboxes.size() || !hitboxes[index]) return false;
    const auto* fist = hitboxes[index]->As<SphereCollider>();
    return fist != nullptr && Blow::Punch(attacker, *fist, layers, damage);
}

}  // namespace game
