#pragma once

#include <random>
#include <string>

#include "playtest/Playtester.h"

namespace playtest {

/// Taps, drags, pinches and presses buttons at random, and finds its way back whenever that leads out of the scene.
class Monkey {
public:
    /// Its seed comes from the run's, so the same run meets the same monkey.
    explicit Monkey(Playtester& player);

    void Run(double seconds);

private:
    float Between(float low, float high);
    bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }
    engine::Vec2 Anywhere();
    /// Somewhere that no part of the interface covers, if a few tries find such a place.
    engine::Vec2 InTheOpen();
    engine::Vec2 OnSomething();

    void Act();
    /// Chooses an item of the menu in reach and puts it down a few times.
    void Place();
    void Drag();
    void Pinch();
    void LiftFingers();
    void PressAnyButton();
    void ComeBack();

    Playtester& _player;
    std::mt19937 _bits;
    std::string _homeScene;
};

}  // namespace playtest
