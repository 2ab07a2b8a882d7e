/*
 * Runs RetryUtility against operations that fail a set number of times, and checks the number of
 * calls, the log and the final error. FailingFirst builds such an operation, Retry awaits it and
 * writes the ending into _outcome, and the tests let game time run until the retries are over. The
 * tests and the coroutines share _calls and _outcome, so both must be reset between cases.
 */
#include "engine/async/Routines.h"
#include "game/core/GamePauseManager.h"
#include "game/core/RetryUtility.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr float kDelay = 2.0f;

class RetryUtilityTest : public testing_support::EngineTest {
protected:
    /// An operation whose first `failures` calls fail, by `fail`, and whose later calls succeed a frame later.
    std::function<Task<>()> FailingFirst(int failures, std::function<void()> fail) {
        // This lambda is not a coroutine: a throwing fail leaves from the call itself, before
        // there is a task to await. With an empty fail the call succeeds and NextFrameThen throws
        // a frame later.
        return [this, failures, fail]() -> Task<> {
            if (++_calls <= failures) fail();
            return NextFrameThen(failures);
        };
    }

    Task<> NextFrameThen(int failures) {
        co_await NextFrame();
        if (_calls <= failures) throw InvalidOperation("still broken");
    }

    /// Notes how the retry ended: "done", or its error followed by the nested one.
    Task<> Retry(std::function<Task<>()> operation, int attempts) {
        try {
            co_await RetryUtility::RetryAsync(std::move(operation), attempts, kDelay);
            _outcome = "done";
        } catch (const std::exception& error) {
            _outcome = error.what();
            try {
                std::rethrow_if_nested(error);
            } catch (const std::exception& inner) {
                _outcome += std::string(" | ") + inner.what();
            } catch (...) {
                // A nested error such as the thrown int 7 has no what(), so it is noted by a fixed
                // word.
                _outcome += " | other";
            }
        }
    }

    Ref<GameObject> _owner = Scene::Create("Owner");
    int _calls = 0;
    std::string _outcome;
};

TEST_F(RetryUtilityTest, RetriesUntilAnAttemptSucceedsOrTheLastFails) {
    const auto fromTheTask = [] {};  // the task itself fails
    const auto whenCalled = [] { throw InvalidOperation("refused"); };
    const auto foreign = [] { throw 7; };
    struct Case {
        int failures;
        int attempts;
        std::function<void()> fail;
        int calls;
        int retryLines;
        std::string outcome;
    };
    // Retry lines count the waits, not the failures: three failing calls give two lines, as no
    // attempt follows the last. Zero attempts end as "done" without a call.
    const std::vector<Case> cases{
        {2, 3, fromTheTask, 3, 2, "done"},
        {9, 3, fromTheTask, 3, 2, "All 3 attempts failed: InvalidOperation: still broken | still broken"},
        {1, 2, whenCalled, 2, 1, "done"},
        {9, 1, whenCalled, 1, 0, "All 1 attempts failed: InvalidOperation: refused | refused"},
        {9, 2, foreign, 2, 1, "All 2 attempts failed: int | other"},
        {9, 0, fromTheTask, 0, 0, "done"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.outcome);
        _calls = 0;
        _outcome.clear();
        StartRoutine(*_owner, Retry(FailingFirst(test.failures, test.fail), test.attempts));
        // Covers the waits with room to spare: three attempts need two delays, 4 seconds, and get
        // 7.
        Seconds(kDelay * test.attempts + 1.0);
        EXPECT_EQ(_calls, test.calls);
        EXPECT_EQ(_outcome, test.outcome);
        EXPECT_EQ(TakeError(". Retrying in 2 seconds... "), test.retryLines);
        EXPECT_EQ(TakeError("attempts failed"), test.outcome == "done" ? 0 : 1);
    }
}

TEST_F(RetryUtilityTest, TheNextAttemptWaitsForTheDelayInGameTime) {
    StartRoutine(*_owner, Retry(FailingFirst(1, [] {}), 3));
    Seconds(0.5);
    EXPECT_EQ(TakeError("Attempt 1 of 3 failed: InvalidOperation: still broken. Retrying in 2 seconds... "), 1);
    // The three paused seconds exceed the delay of 2 but must not count. Before the pause about
    // 0.5 seconds pass and after it 1, giving 1.5 and still one call; the next second reaches 2.5
    // and brings the second.
    GamePauseManager::PauseGame();
    Seconds(3.0);
    EXPECT_EQ(_calls, 1);
    GamePauseManager::ResumeGame();
    Seconds(1.0);
    EXPECT_EQ(_calls, 1);
    Seconds(1.0);
    EXPECT_EQ(_calls, 2);
    EXPECT_EQ(_outcome, "done");
}

}  // namespace
}  // namespace game
