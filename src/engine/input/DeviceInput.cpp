#include "engine/input/DeviceInput.h"

#include <SDL.h>

#include <utility>

#include "engine/scene/Screen.h"

namespace engine {
namespace {

/// From fractions of the window, measured from its top left.
Vec2 ToScreenPixels(const Vec2& fraction) {
    // Fractions run downward and screen pixels upward: on a screen of 1000 by 500, (0.25, 0.2)
    // becomes (250, 400).
    return Vec2(fraction.x, 1.0f - fraction.y) * Screen::Size();
}

void ReportKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) Input::Get().Typed.Raise("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Get().Typed.Raise("\n");
}

}  // namespace

DeviceInput::DeviceInput() {
    // Neither device may pose as the other, or every touch would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool DeviceInput::Poll(const Vec2& windowSize, double now) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) return false;
        // Unsigned subtraction stays right when the tick counter wraps. An event 20 ms old is
        // dated now - 0.02, so a hold counts from the press and not from the poll.
        const Uint32 age = SDL_GetTicks() - event.common.timestamp;  // milliseconds
        Translate(event, windowSize, now - age / 1000.0);
    }
    // Comes after the events, so that a wheel turn from this poll already counts in the pinch's
    // target.
    _mouse.Update(now);
    return true;
}

void DeviceInput::Translate(const SDL_Event& event, const Vec2& windowSize, double time) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            return ReportFinger(FingerPhase::Down, event, time);
        case SDL_FINGERMOTION:
            return ReportFinger(FingerPhase::Move, event, time);
        case SDL_FINGERUP:
            return ReportFinger(FingerPhase::Up, event, time);
        case SDL_MOUSEMOTION:
            return _mouse.Move(ToScreenPixels(Vec2(event.motion.x, event.motion.y) / windowSize), time);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ReportMouseButton(event, windowSize, time);
        case SDL_MOUSEWHEEL:
            return _mouse.TurnWheel(event.wheel.preciseY, time);
        case SDL_TEXTINPUT:
            return Input::Get().Typed.Raise(event.text.text);
        case SDL_KEYDOWN:
            return ReportKey(event.key.keysym.sym);
        case SDL_WINDOWEVENT:
            // The lifts may go to another window once the focus is gone, so whatever is held is
            // cancelled now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LiftAll(time);
            return;
        default:
            return;
    }
}

void DeviceInput::ReportFinger(FingerPhase phase, const SDL_Event& event, double time) {
    // A track pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreenPixels({event.tfinger.x, event.tfinger.y});
    if (phase == FingerPhase::Up) {
        _fingers.erase(event.tfinger.fingerId);
    } else {
        _fingers[event.tfinger.fingerId] = position;
    }
    Input::Enqueue({phase, event.tfinger.fingerId, position, time});
}

void DeviceInput::ReportMouseButton(const SDL_Event& event, const Vec2& windowSize, double time) {
    const bool down = event.button.state == SDL_PRESSED;
    // The button event has its own position. Moving there first puts the finger down where the
    // click was, even if no motion was reported before it.
    _mouse.Move(ToScreenPixels(Vec2(event.button.x, event.button.y) / windowSize), time);
    if (event.button.button == SDL_BUTTON_LEFT) _mouse.SetLeftButton(down, time);
    if (event.button.button == SDL_BUTTON_RIGHT) _mouse.SetRightButton(down, time);
}

void DeviceInput::LiftAll(double time) {
    for (const auto& [finger, position] : std::exchange(_fingers, {})) {
        Input::Enqueue({FingerPhase::Cancel, finger, position, time});
    }
    _mouse.Cancel(time);
}

}  // namespace engine
