/*
 * Pushes SDL events through the device layer and checks the touches that come out. Each event is
 * polled and then followed by two frames, so the engine has handled it before the next one is
 * sent.
 */
#include <SDL2/SDL.h>

#include "engine/input/DeviceInput.h"
#include "engine/runtime/Window.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace testing_support;

/// The window is half the screen's size, as on a dense display.
class DeviceInputTest : public EngineTest {
protected:
    bool Send(SDL_Event event) {
        SDL_PushEvent(&event);
        const bool running = _devices.Poll({640, 360}, Time::RealNow());
        Frames(2);
        return running;
    }

    void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    Window _window{Window::Kind::Offscreen, "", {64, 64}};
    DeviceInput _devices;
};

TEST_F(DeviceInputTest, FingersAndTheMouseArriveInScreenPixelsAndLosingFocusLiftsThemAll) {
    SendFinger(SDL_FINGERDOWN, 40, 0.9f, 0.9f);
    SendFinger(SDL_FINGERDOWN, 41, 0.5f, 0.5f);
    SendFinger(SDL_FINGERMOTION, 41, 0.25f, 0.25f);
    SendFinger(SDL_FINGERUP, 40, 0.9f, 0.9f);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
    ASSERT_EQ(Input::Touches().size(), 2U);
    // The mouse takes the place that finger 40 left. A 640 by 360 window maps to a 1280 by 720
    // screen with y pointing up: 10 * 2 = 20 and 720 - 20 * 2 = 680.
    EXPECT_TRUE(Near(Input::Touches()[0].position, {20, 680}, 0.01f));
    // SDL gives fingers as fractions measured from the top: 0.25 * 1280 = 320 and 720 - 0.25 * 720
    // = 540.
    EXPECT_TRUE(Near(Input::Touches()[1].position, {320, 540}, 0.01f));

    EXPECT_TRUE(Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}));
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

}  // namespace
