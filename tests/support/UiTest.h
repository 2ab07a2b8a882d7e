#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace testing_support {

/// The button of that name, if a finger could click it now.
inline std::optional<engine::ReachableButton> Reachable(const std::string& name) {
    for (const engine::ReachableButton& button : engine::Ui::ReachableButtons()) {
        if (button.name == name) return button;
    }
    return std::nullopt;
}

/// Builds pieces of interface and touches them. Points are screen pixels.
class UiTest : public EngineTest {
protected:
    /// `children` are the members of a canvas's "children".
    void BuildCanvas(const std::string& children) {
        Build(R"({"components": {"Canvas": {}}, "children": {)" + children + "}}");
        Frames();
    }

    static engine::Rect OnScreen(const std::string& name) { return engine::UiArea::Of(Find(name)).OnScreen(); }

    void Finger(engine::FingerPhase phase, const engine::Vec2& point, int finger = 0) {
        engine::Input::Enqueue(phase, finger, point);
        Frames(2);
    }

    void Swipe(const engine::Vec2& from, const engine::Vec2& to) {
        Finger(engine::FingerPhase::Down, from);
        Finger(engine::FingerPhase::Move, to);
        Finger(engine::FingerPhase::Up, to);
    }

    void Tap(const engine::Vec2& point) { Swipe(point, point); }

    /// Throws if the button is out of reach.
    void Click(const std::string& name) { Tap(Reachable(name).value().point); }
};

inline testing::AssertionResult Near(const engine::Rect& actual, const engine::Rect& expected) {
    const testing::AssertionResult corner = Near(actual.Min(), expected.Min(), 0.01f);
    return corner ? Near(actual.Size(), expected.Size(), 0.01f) : corner;
}

}  // namespace testing_support
