/*
 * Drives coroutines and tweens through simulated frames and reads what they leave in a log string
 * and a float. Routines and tweens belong to an owner object, whose destruction ends them. The
 * order of marks in the log shows when each wait let its routine go on.
 */
#include "engine/async/Routines.h"
#include "engine/async/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AsyncTest : public testing_support::EngineTest {
protected:
    // The wait is taken by value so that it lives in the coroutine's own frame, beyond the call
    // that started it.
    Task<> Note(Wait wait, char mark) {
        co_await wait;
        _log += mark;
    }

    static Task<int> AnswerLater(bool fail) {
        co_await NextFrame();
        if (fail) throw InvalidOperation("no answer");
        co_return 42;
    }

    Task<> AskTwice() {
        _log += "asked ";
        _log += std::to_string(co_await AnswerLater(false));
        co_await AnswerLater(true);
        _log += "unreachable";
    }

    // The destroyed owner lasts until its frame is over, so the wait for the end of that frame
    // still returns, while the one for the next frame does not.
    Task<> DestroyOwnerAndGoOn() {
        co_await NextFrame();
        Destroy(*_owner);
        co_await EndOfFrame();
        _log += "last words";
        co_await NextFrame();
        _log += "unreachable";
    }

    auto SetValue() {
        return [this](float value) { _value = value; };
    }

    Ref<GameObject> _owner = Scene::Create("Owner");
    std::string _log;
    float _value = 0.0f;
};

// At time scale 0 the frame waits and the real delay go on, but the game delay stands still. Once
// the scale is 1 again, the condition is met first and the 0.5 seconds of game time run out after
// it, which gives "ug".
TEST_F(AsyncTest, WaitsKeepTheirOwnClocks) {
    bool ready = false;
    Time::SetScale(0.0f);
    StartRoutine(*_owner, Note(Delay(0.5f), 'g'));
    StartRoutine(*_owner, Note(RealDelay(0.5f), 'r'));
    StartRoutine(*_owner, Note(EndOfFrame(), 'e'));
    StartRoutine(*_owner, Note(NextFrame(), 'f'));
    StartRoutine(*_owner, Note(WaitUntil([&] { return ready; }), 'u'));
    Seconds(0.4);
    EXPECT_EQ(_log, "fe");
    Seconds(1.0);
    EXPECT_EQ(_log, "fer");

    ready = true;
    Time::SetScale(1.0f);
    Seconds(0.6);
    EXPECT_EQ(_log, "ferug");
    EXPECT_EQ(Routines::Get().Count(), 0U);
}

TEST_F(AsyncTest, ARoutineRunsAtOnceAndTakesResultsAndFailuresFromWhatItAwaits) {
    StartRoutine(*_owner, AskTwice());
    EXPECT_EQ(_log, "asked ");
    Frames(3);
    EXPECT_EQ(_log, "asked 42");
    // Nobody awaits the outer routine, so the exception that passed through it ends up as one
    // reported error.
    EXPECT_EQ(TakeError("no answer"), 1);
}

TEST_F(AsyncTest, CancellationAndTheOwnersEndStopARoutineQuietly) {
    CancellationSource source;
    // This owner stays alive, so it is the token that has to stop the routine.
    StartRoutine(Scene::Create("Other"), Note(Delay(0.1f, source.Token()), 'c'));
    StartRoutine(*_owner, DestroyOwnerAndGoOn());
    Tween::Play(*_owner).Pause(0.1f).Call([this] { _log += "unreachable"; });
    source.Cancel();
    Seconds(0.5);

    EXPECT_EQ(_log, "last words");
    EXPECT_EQ(Routines::Get().Count() + Tweens::Get().Count(), 0U);
}

// InQuad at half time gives 8 * 0.25 = 2. After the restart, 1.5 seconds lie halfway through the
// second step, which reads its start value when it begins: from 8 towards 4 is 6.
TEST_F(AsyncTest, ASequencePlaysItsStepsInTurn) {
    Tween tween = Tween::Play(*_owner)
                      .Then(1.0f, Between(0.0f, 8.0f, SetValue()), Ease::InQuad)
                      .Then(1.0f, Towards([this] { return _value; }, 4.0f, SetValue()), Ease::Linear)
                      .Call([this] { _log += "done"; });
    Seconds(0.5);
    EXPECT_NEAR(_value, 2.0f, 0.01f);
    tween.Restart();
    Seconds(1.5);
    EXPECT_NEAR(_value, 6.0f, 0.01f);

    tween.Complete();
    // A second Complete must change nothing, or "done" would be logged twice.
    tween.Complete();
    EXPECT_EQ(_value, 4.0f);
    EXPECT_EQ(_log, "done");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(AsyncTest, APingPongInRealTimeGoesOnWhilePausedUntilKilled) {
    Time::SetScale(0.0f);
    Tween tween = Tween::Play(*_owner)
                      .Then(1.0f, Between(0.0f, 1.0f, SetValue()), Ease::Linear)
                      .Loop(Tween::Looping::PingPong)
                      .InRealTime();
    // 1.25 seconds is a quarter into the way back, hence 0.75. At 2.25 it is going forward again
    // at 0.25, where Kill leaves it.
    Seconds(1.25);
    EXPECT_NEAR(_value, 0.75f, 0.01f);
    Seconds(1.0);
    tween.Kill();
    Seconds(0.5);
    EXPECT_NEAR(_value, 0.25f, 0.01f);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (size_t index = 0; index < NamesOf(Ease{}).size(); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) / 1000.0f;
            // Neighbouring samples lie 0.001 apart and may differ by 0.01, so a slope of up to
            // about 10 passes and a step does not.
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.01f) << NameOf(ease) << " at " << t;
        }
    }
}

}  // namespace
}  // namespace engine
