#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace playtest {

/// A player with two fingers, on a simulated 60 Hz clock. It acts on the game through touches alone, and throws
/// `std::runtime_error` when it cannot do as it is told. Positions are screen pixels.
class Playtester {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kFingers = 2;

    explicit Playtester(engine::Engine& engine) : _engine(engine) {}

    /// Starts the game and waits for its first scene.
    void Boot();

    void Wait(double seconds);
    void Tap(const engine::Vec2& position);
    void Down(int finger, const engine::Vec2& position);
    void Move(int finger, const engine::Vec2& position, double seconds);
    /// Moves both fingers at once.
    void Move(const std::array<std::optional<engine::Vec2>, kFingers>& targets, double seconds);
    void Up(int finger);
    bool IsDown(int finger) const { return _fingers.at(finger).has_value(); }

    /// Taps the visible button with that object name or text.
    void Press(const std::string& name);
    static bool CanPress(const std::string& name);

    /// Chooses an item by tapping through the menu, its tab and its page, unless it is chosen already.
    void Pick(const std::string& id);

    static engine::Vec2 ToScreen(const engine::Vec2& world);
    engine::Engine& GetEngine() const { return _engine; }

    /// Called after every frame.
    std::function<void()> afterFrame;

private:
    void Frame();
    bool IsChosen(const std::string& id) const;
    void OpenPageOf(const engine::GameObject& item);

    engine::Engine& _engine;
    std::array<std::optional<engine::Vec2>, kFingers> _fingers;
};

}  // namespace playtest
