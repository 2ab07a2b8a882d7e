/*
 * Stands between the touch manager and the player: a press on an object of the "Ragdoll" layer
 * starts the aim, and the release that follows launches. The finger's position is updated whether
 * or not a press was accepted, and Player reads it in FixedUpdate.
 */
#include "game/slingshot/player/RazirEvidadisInputsHandler.h"

#include "game/slingshot/player/Player.h"

namespace game {

RazirEvidadisInputsHandler::RazirEvidadisInputsHandler(TouchManager& touchManager, Player& player)
    : _touchManager(touchManager), _player(player) {
    touchManager.LiveTouchWorldPosition.Add(this, &RazirEvidadisInputsHandler::OnTouch);
    touchManager.OnTouchEvent.Add(this, &RazirEvidadisInputsHandler::OnPressed);
    touchManager.OnTouchEndedEvent.Add(this, &RazirEvidadisInputsHandler::OnPressedEnd);
}

void RazirEvidadisInputsHandler::Dispose() {
    if (!_touchManager) return;
    _touchManager->LiveTouchWorldPosition.Remove(this, &RazirEvidadisInputsHandler::OnTouch);
    _touchManager->OnTouchEvent.Remove(this, &RazirEvidadisInputsHandler::OnPressed);
    _touchManager->OnTouchEndedEvent.Remove(this, &RazirEvidadisInputsHandler::OnPressedEnd);
}

void RazirEvidadisInputsHandler::OnPressed(const TouchDTO& touch) {
    // While one press is held, further ones are ignored, so a second finger cannot restart the
    // aim.
    if (_isPressed || !touch.TouchObject || touch.TouchObject->Layer() != Scene::Layers().Find("Ragdoll")) return;
    _isPressed = true;
    // A finger that lands on the pixel it last left reports no move.
    OnTouch(XY(touch.TouchWorldPosition()));
    if (_player) _player->FocusOnPlayer();
}

void RazirEvidadisInputsHandler::OnPressedEnd() {
    // A release without an accepted press before it launches nothing, as the flag is still false.
    if (std::exchange(_isPressed, false) && _player) _player->LaunchPlayer();
}

}  // namespace game
