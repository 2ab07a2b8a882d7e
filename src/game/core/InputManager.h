#pragma once

#include "game/core/TouchManager.h"

namespace game {

/// The place for input handling that belongs to no mode. It hears presses and releases, and needs neither so far.
class InputManager final : public Object, public IDisposable {
public:
    explicit InputManager(TouchManager& touchManager);
    void Dispose() override;

private:
    void HandleTouch(const TouchDTO& /*touch*/) {}
    void HandleTouchEnded() {}

    Ref<TouchManager> _touchManager;
};

}  // namespace game
