/*
 * Drives a StateMachine with states that write their callbacks into one shared string, so that a
 * single comparison checks both which callbacks ran and their order. Tests hang further state
 * changes on the callbacks to try out nested changes. TakeTrace empties the string, so each
 * expectation covers the steps since the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/ai/states/StateMachine.h"

namespace engine {
namespace {

/// Writes "+A", "A", "-A" and "?A" for its enter, logic, exit and exit request.
class TracingState : public StateBase {
public:
    TracingState(std::string& trace, std::string name, ExitTime exitTime)
        : StateBase(exitTime), _trace(trace), _name(std::move(name)) {}

    std::function<void()> onEnter = [] {};
    std::function<void()> onLogic = [] {};
    std::function<void()> onExit = [] {};

    void Finish() { Machine().AllowExit(); }

private:
    void OnEnter() override { Note("+", onEnter); }
    void OnLogic() override { Note("", onLogic); }
    void OnExit() override { Note("-", onExit); }
    void OnExitRequest() override {
        Note("?", [] {});
    }

    void Note(const char* mark, const std::function<void()>& then) {
        // The mark is written before the callback runs, so the marks of a change made inside it
        // come after it.
        _trace += mark + _name + " ";
        then();
    }

    std::string& _trace;
    std::string _name;
};

class StateMachineTest : public testing::Test {
protected:
    TracingState& Add(StateMachine& machine, const std::string& id, ExitTime exitTime = ExitTime::NotNeeded) {
        return machine.AddState<TracingState>(id, _trace, id, exitTime);
    }

    std::string TakeTrace() { return std::exchange(_trace, {}); }

    // States hold a reference to this string. It is declared before the machine, so it is
    // destroyed after it.
    std::string _trace;
    StateMachine _machine;
};

TEST_F(StateMachineTest, RunsOneStateAtATimeAndReentersTheSameOne) {
    Add(_machine, "A");
    Add(_machine, "B");
    _machine.SetStartState("B");
    // Nothing has started yet, so this tick leaves no mark.
    _machine.Tick();
    _machine.Start();
    _machine.Tick();
    _machine.RequestStateChange("A");
    // A is already active, and forcing it still exits and enters it.
    _machine.ForceStateChange("A");
    _machine.Tick();
    EXPECT_EQ(TakeTrace(), "+B B -B +A -A +A A ");
}

TEST_F(StateMachineTest, ChangesFromInsideAStepTakeEffectAtOnceAndTheLastOneDecides) {
    Add(_machine, "A").onEnter = [&] { _machine.ForceStateChange("B"); };
    // Both changes are carried out, one inside the other's step: C is entered and left again
    // before D.
    Add(_machine, "B").onLogic = [&] {
        _machine.ForceStateChange("C");
        _machine.ForceStateChange("D");
    };
    Add(_machine, "C");
    Add(_machine, "D").onExit = [&] { _machine.ForceStateChange("C"); };

    _machine.Start();
    _machine.Tick();
    EXPECT_EQ(TakeTrace(), "+A -A +B B -B +C -C +D ");
    // Leaving D forces C from its exit. C is entered and left at once, and the change to B, which
    // began first, finishes last.
    _machine.ForceStateChange("B");
    EXPECT_EQ(TakeTrace(), "-D +C -C +B ");
    EXPECT_EQ(_machine.ActiveStateId(), "B");
}

TEST_F(StateMachineTest, AStateThatNeedsExitTimeYieldsOnlyWhenDoneOrForced) {
    TracingState& slow = Add(_machine, "A", ExitTime::Needed);
    Add(_machine, "B");
    Add(_machine, "C");
    _machine.Start();
    _machine.RequestStateChange("B");
    _machine.RequestStateChange("C");
    // Both requests asked A to exit, and the later one replaced the earlier, so A gives way to C
    // and B is never entered.
    slow.Finish();
    EXPECT_EQ(TakeTrace(), "+A ?A ?A -A +C ");

    _machine.ForceStateChange("A");
    _machine.RequestStateChange("C");
    _machine.ForceStateChange("B");
    // With the request for C dropped, this has nothing to carry out and B stays.
    _machine.AllowExit();
    EXPECT_EQ(TakeTrace(), "-C +A ?A -A +B ") << "the forced change drops the waiting request";
}

TEST_F(StateMachineTest, AnInnerMachineStartsAfreshOnEveryEntry) {
    auto& inner = _machine.AddState<StateMachine>("Inner");
    Add(inner, "a");
    Add(inner, "b");
    Add(_machine, "B");
    _machine.Start();
    inner.RequestStateChange("b");
    // The outer tick reaches the inner machine's active state, so b runs its logic.
    _machine.Tick();
    _machine.RequestStateChange("B");
    // The inner machine was left in b, but coming back enters a, its first state.
    _machine.RequestStateChange("Inner");
    EXPECT_EQ(TakeTrace(), "+a -a +b b -b +B -B +a ");
}

TEST_F(StateMachineTest, BadIdsAreRefusedWithoutLeavingTheState) {
    // A machine without states has nothing to start in.
    EXPECT_THROW(_machine.Start(), InvalidOperation);
    Add(_machine, "A");
    EXPECT_THROW(Add(_machine, "A"), InvalidOperation);
    _machine.Start();
    EXPECT_THROW(_machine.ForceStateChange("Missing"), InvalidOperation);
    // There is no "-A": the unknown id is refused before A is left.
    EXPECT_EQ(TakeTrace(), "+A ");
}

}  // namespace
}  // namespace engine
