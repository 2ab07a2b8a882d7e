#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/TouchManager.h"

namespace game {

class Player;

/// Turns a press on the slingshot into aiming, and its release into a launch.
class RazirEvidadisInputsHandler final : public Object, public IDisposable {
public:
    RazirEvidadisInputsHandler(TouchManager& touchManager, Player& player);

    void Dispose() override;

    TouchManager& GetTouchManager() const { return *_touchManager; }
    /// The finger's latest place in the world.
    const Vec2& TouchPosition() const { return _touchPosition; }

private:
    void OnTouch(Vec2 worldPosition) { _touchPosition = worldPosition; }
    void OnPressed(const TouchDTO& touch);
    void OnPressedEnd();

    Ref<TouchManager> _touchManager;
    Ref<Player> _player;
    Vec2 _touchPosition;
    bool _isPressed = false;
};

}  // namespace game
