/*
 * Feeds finger events into the input queue and checks what TouchManager announces, where it places
 * the touch and which object a tap finds. The fixture's listeners append one word per event to
 * _heard, so a test can compare both the kind and the order of events. PressFor plays a whole
 * press and returns the words it caused.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PlayerInput.h"
#include "engine/scene/Screen.h"
#include "game/core/GamePauseManager.h"
#include "game/core/TouchManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TouchManagerTest : public testing_support::EngineTest {
protected:
    using Lines = std::vector<std::string>;

    TouchManagerTest() {
        Build(R"({"position": [0, 0, -8], "components": {"Camera": {}}})");
        Listen(_touches.OnTouchStartedEvent, "started");
        Listen(_touches.OnTouchEvent, "press");
        Listen(_touches.OnTouchHoldActivateEvent, "hold");
        Listen(_touches.OnTouchTapEvent, "tap");
        Listen(_touches.OnTouchEndedEvent, "ended");
        Listen(_touches.OnTouch2StartedEvent, "second");
        Listen(_touches.OnTouch2EndedEvent, "second ended");
    }

    // Takes events with any parameters and drops the arguments, since the order of the names is
    // what is compared.
    template <class... Args>
    void Listen(Event<Args...>& event, const std::string& name) {
        event.Add(&_touches, [this, name](Args... /*touch*/) { _heard.push_back(name); });
    }

    /// A press in the middle of the screen that lasts exactly that long.
    Lines PressFor(double seconds, const Vec2& liftAt = Screen::Size() / 2.0f) {
        _heard.clear();
        const double start = Time::RealNow();
        // Both ends are queued at once with explicit times, so the length of the press does not
        // depend on frame boundaries. That allows 0.2 and 0.2000001 seconds to be told apart.
        Input::Enqueue({FingerPhase::Down, 0, Screen::Size() / 2.0f, start});
        Input::Enqueue({FingerPhase::Up, 0, liftAt, start + seconds});
        Seconds(seconds + 0.1);
        return _heard;
    }

    TouchManager _touches{Build(R"({"components": {"PlayerInput": {"actions": "config/input_actions"}}})")
                              .RequireComponent<PlayerInput>()};
    Lines _heard;
};

TEST_F(TouchManagerTest, APressOfUpToAFifthOfASecondIsATapEvenWhilePaused) {
    EXPECT_EQ(PressFor(0.05), (Lines{"started", "press", "tap", "ended"}));
    // The limit itself still counts as a tap, although the hold has been announced by then. A
    // press can therefore raise both.
    EXPECT_EQ(PressFor(0.2), (Lines{"started", "press", "hold", "tap", "ended"}));
    EXPECT_EQ(PressFor(0.2000001), (Lines{"started", "press", "hold", "ended"}));
    GamePauseManager::PauseGame();
    EXPECT_EQ(PressFor(0.05), (Lines{"started", "press", "tap", "ended"}));
    _touches.Dispose();
    EXPECT_EQ(PressFor(0.15), Lines{});
}

TEST_F(TouchManagerTest, ASecondFingerIsAnnouncedAndLeavesThePositionToTheFirst) {
    Vec2 live;
    _touches.LiveTouchWorldPosition.Add(&_touches, [&](Vec2 position) { live = position; });
    // The first finger is at the top middle, which is world (0, 5), and the second at the zero
    // corner. Had the second taken over, the live position and the percentages would show that
    // corner.
    Input::Enqueue(FingerPhase::Down, 0, Screen::Size() * Vec2(0.5f, 1.0f));
    Input::Enqueue(FingerPhase::Down, 1, Vec2());
    Frames(2);
    EXPECT_EQ(_touches.TouchCount(), 2);
    EXPECT_TRUE(testing_support::Near(live, {0.0f, 5.0f}));
    EXPECT_EQ(_touches.TouchScreenPositionPercent(), Vec3(0.5f, 1.0f, 0.0f));

    Input::Enqueue(FingerPhase::Up, 1, Vec2());
    Frames(2);
    EXPECT_EQ(_heard, (Lines{"started", "press", "second", "second ended"}));
}

TEST_F(TouchManagerTest, ATapFindsWhatLiesUnderTheReleaseInTheChosenPhysicsAndWithinReach) {
    Build(R"({"name": "Flat", "components": {"BoxCollider2D": {}}})");
    GameObject& solid = Build(R"({"name": "Solid", "components": {"BoxCollider": {}}})");
    TouchDTO tap;
    _touches.OnTouchTapEvent.Add(&_touches, [&](const TouchDTO& touch) { tap = touch; });

    // Flat and Solid both lie at the origin under the middle of the screen, so the chosen physics
    // alone decides which is found.
    PressFor(0.05);
    EXPECT_EQ(tap.TouchObject->Name(), "Flat");
    _touches.SetMode3D();
    PressFor(0.05);
    EXPECT_EQ(tap.TouchObject->Name(), "Solid");
    // Pressed in the middle but lifted in the corner: finding nothing shows that the release point
    // counts.
    PressFor(0.05, Vec2());
    EXPECT_FALSE(tap.TouchObject);
    solid.GetTransform().SetPosition(kForward * 3.0f);
    PressFor(0.05);
    EXPECT_FALSE(tap.TouchObject);
}

}  // namespace
}  // namespace game
