#pragma once

#include <functional>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/async/Task.h"
#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

namespace game {

/// The part of a swing in which it can land. While the window is open its hit test runs once a frame, until one hits.
class HitWindow : public Object {
public:
    /// Tests at once. The window also closes when the player turns to another clip or is disabled.
    void Open(const AnimationPlayer& player, std::function<bool()> checkHits);
    void Close();
    bool IsOpen() const { return _hitboxStarted; }

private:
    Task<> HitBoxCor();
    bool SwingGoesOn() const;

    Ref<const AnimationPlayer> _player;
    Ref<AnimationState> _swing;
    std::function<bool()> _checkHits;
    bool _hitboxStarted = false;
    bool _attackHit = false;
    bool _hitboxRoutine = false;  // is running
};

/// The fists of a soldier, by attack index. That of a lost arm is empty.
using Fists = std::vector<Ref<Collider>>;

/// The hit test of a punch, which tells whether it hurt someone. An empty or missing hitbox hits nothing.
bool PunchWith(const Component& attacker, const Fists& hitboxes, int attackIndex, LayerMask layers, float damage);

}  // namespace game
