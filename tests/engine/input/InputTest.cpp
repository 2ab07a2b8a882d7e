/*
 * Feeds finger events and simulated mouse gestures into the input queue and checks which actions
 * fire, in what order and when. The fixture's listeners write a line for each action they hear,
 * and Take lets time pass, then returns and clears those lines. Tests that look at places also
 * read the current touches directly.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/input/MouseFingers.h"
#include "engine/input/PlayerInput.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace testing_support;
using Heard = std::vector<std::string>;

class InputTest : public EngineTest {
protected:
    InputTest() {
        _player = &Build(R"({"components": {"PlayerInput": {"actions": "config/input_actions"}}})")
                       .RequireComponent<PlayerInput>();
        Listen(_player->FindAction("TouchPress").Performed, "press");
        Listen(_player->FindAction("TouchPress").Canceled, "lift");
        Listen(_player->FindAction("TouchHoldActivate").Performed, "hold");
        Listen(_player->FindAction("Touch2Press").Started, "second");
        Listen(_player->FindAction("Touch2Press").Canceled, "second lift");
    }

    void Listen(Event<const InputContext&>& event, const std::string& what) {
        event.Add(_player.Get(), [this, what](const InputContext& context) {
            // The x is read from the TouchPosition action while the callback runs, so a line shows
            // where the first finger was at that moment, even for the second finger's actions.
            _heard.push_back(fmt::format("{} at {}", what, _player->FindAction("TouchPosition").ReadPosition().x));
            _times.push_back(context.time);
            // Overwritten by each callback, so it tells about the last action heard.
            _inStep = Time::InStep();
        });
    }

    Heard Take(double seconds = 0.04) {
        Seconds(seconds);
        return std::exchange(_heard, {});
    }

    Ref<PlayerInput> _player;
    Heard _heard;
    std::vector<double> _times;
    bool _inStep = false;
};

TEST_F(InputTest, AHoldIsJudgedByTimestampsEvenWhenAllEventsArriveTogether) {
    // Moves the clock past the timestamps below, so all four events are already due when they are
    // handled.
    Seconds(1.0);
    Input::Enqueue({FingerPhase::Down, 7, {10, 0}, 0.10});
    Input::Enqueue({FingerPhase::Up, 7, {11, 0}, 0.15});
    Input::Enqueue({FingerPhase::Down, 8, {20, 0}, 0.30});
    Input::Enqueue({FingerPhase::Up, 8, {25, 0}, 0.60});

    EXPECT_EQ(Take(), (Heard{"press at 10", "lift at 11", "press at 20", "hold at 20", "lift at 25"}));
    // The second press came at 0.30 and its hold at 0.42, which is 0.12 later. The first press
    // lasted only 0.05 and so gives no hold.
    EXPECT_NEAR(_times[3], 0.42, 1e-6);
    EXPECT_EQ(_times[4], 0.60);
}

TEST_F(InputTest, FingersKeepTheirPlacesAndStrayEventsAreIgnored) {
    Input::Enqueue(FingerPhase::Up, 9, {1, 0});
    Input::Enqueue(FingerPhase::Down, 5, {10, 0});
    // A second Down for a finger that is already down is ignored: the lines below still read 10,
    // not 15.
    Input::Enqueue(FingerPhase::Down, 5, {15, 0});
    Input::Enqueue(FingerPhase::Down, 3, {20, 0});
    Input::Enqueue(FingerPhase::Up, 5, {10, 0});
    Input::Enqueue(FingerPhase::Move, 3, {25, 0});
    Input::Enqueue(FingerPhase::Down, 4, {30, 0});

    EXPECT_EQ(Take(), (Heard{"press at 10", "second at 10", "lift at 10", "press at 30"}));
    // Finger 4 takes the first place, freed by finger 5, while finger 3 stays in the second.
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].position.x, 30.0f);
    EXPECT_EQ(Input::Touches()[1].position.x, 25.0f);
}

TEST_F(InputTest, EventsComeInTheStepUnlessTheFrameIsChosenOrTimeStandsStill) {
    const struct {
        InputUpdateMode mode;
        float scale;
        bool inStep;
    } cases[] = {{InputUpdateMode::PhysicsStep, 1.0f, true},
                 {InputUpdateMode::FrameUpdate, 1.0f, false},
                 {InputUpdateMode::PhysicsStep, 0.0f, false}};
    for (const auto& [mode, scale, inStep] : cases) {
        Input::SetUpdateMode(mode);
        Time::SetScale(scale);
        Input::Enqueue(FingerPhase::Down, 0, {});
        Input::Enqueue(FingerPhase::Up, 0, {});
        EXPECT_EQ(Take().size(), 2U);
        EXPECT_EQ(_inStep, inStep);
    }
}

TEST_F(InputTest, TheRightButtonParksTheFirstFingerAndLosingFocusLiftsBoth) {
    MouseFingers mouse;
    // With the left button up, the right one makes no touch, so these two calls add no line below.
    mouse.SetRightButton(true, 0.0);
    mouse.SetRightButton(false, 0.0);
    mouse.Move({10, 0}, 0.0);
    mouse.SetLeftButton(true, 0.0);
    mouse.SetRightButton(true, 0.0);
    // While the right button is held the mouse drags the second finger, and the first stays parked
    // at 10.
    mouse.Move({90, 0}, 0.0);
    EXPECT_EQ(Take(), (Heard{"press at 10", "second at 10"}));
    EXPECT_EQ(Input::Touches().at(0).position.x, 10.0f);
    EXPECT_EQ(Input::Touches().at(1).position.x, 90.0f);

    mouse.Cancel(Time::RealNow());
    EXPECT_EQ(Take(), (Heard{"lift at 10", "second lift at 10"}));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheWheelSpreadsTwoTouchesThatPressNothing) {
    MouseFingers mouse;
    std::vector<float> spreads;
    mouse.TurnWheel(2.0f, 0.0);
    for (int frame = 0; frame < 60; ++frame) {
        mouse.Update(Time::RealNow());
        Frames();
        if (Input::Touches().size() == 2)
            spreads.push_back(Input::Touches()[1].position.x - Input::Touches()[0].position.x);
    }
    // Guards front and back below, which are undefined on an empty vector.
    ASSERT_FALSE(spreads.empty());
    // A wheel turn of 2 widens the gap to about 1.32 times its first value. Both touches are gone
    // within the 60 frames.
    EXPECT_NEAR(spreads.back() / spreads.front(), 1.32f, 0.02f);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(_heard.empty());
}

}  // namespace
