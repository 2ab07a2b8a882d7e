/*
 * Subscribes to the touch manager for its whole life. Dispose must run before it goes, or the
 * events would keep calling it.
 */
#include "game/core/InputManager.h"

namespace game {

InputManager::InputManager(TouchManager& touchManager) : _touchManager(touchManager) {
    touchManager.OnTouchEvent.Add(this, &InputManager::HandleTouch);
    touchManager.OnTouchEndedEvent.Add(this, &InputManager::HandleTouchEnded);
}

void InputManager::Dispose() {
    _touchManager->OnTouchEvent.RemoveAll(this);
    _touchManager->OnTouchEndedEvent.RemoveAll(this);
}

}  // namespace game
