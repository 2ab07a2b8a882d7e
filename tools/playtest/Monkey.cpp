/*
 * Plays at random through a Playtester until its time is up. Each turn makes one random move and
 * then returns to the scene in which the monkey was made, should the move have led out of it. The
 * choices come from one generator, so an added or reordered draw changes the rest of a run. Moves
 * that put fingers down lift them again before they end.
 */
#include "playtest/Monkey.h"

#include <map>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "game/battle/hud/UISpawnableItem.h"
#include "game/ui/build_menu/InventoryItem.h"

namespace playtest {

using namespace engine;

namespace {

/// The buttons that lead from the main menu to each scene, the last step first.
const std::map<std::string, std::vector<std::string>> kWayFromMenu{{"MainScene", {"Sandbox"}},
                                                                   {"BattleMode", {"Battle"}},
                                                                   {"RazirEvidadisTest", {"Slingshot"}},
                                                                   {"DemolitionScene", {"PlayEvent", "demolition"}}};

/// These throw away all that has been built, or leave the scene for another, so they are pressed more rarely than the
/// others.
bool StartsOver(const std::string& button) {
    return button == "GoHome" || button == "Menu" || button == "ClearSpace" || button == "Reset" ||
           button == "PlayEvent";
}

}  // namespace

// The scene at this moment becomes home, so a monkey has to be made after its scene has loaded.
Monkey::Monkey(Playtester& player)
    : _player(player), _bits(Random::Range(0, std::numeric_limits<int>::max())), _homeScene(Scene::Name()) {}

void Monkey::Run(double seconds) {
    // Earlier commands may have left fingers down, and putting down one that is down already
    // throws.
    LiftFingers();
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        Act();
        ComeBack();
    }
}

float Monkey::Between(float low, float high) {
    return Lerp(low, high, static_cast<float>(_bits()) / static_cast<float>(std::mt19937::max()));
}

Vec2 Monkey::Anywhere() {
    // Drawn in a statement of its own, because C++ leaves open the order in which function
    // arguments are evaluated, and x and y could otherwise trade draws.
    const float x = Between(0.0f, 1.0f);
    return Vec2(x, Between(0.0f, 1.0f)) * Screen::Size();
}

Vec2 Monkey::InTheOpen() {
    constexpr int kTries = 8;
    Vec2 point = Anywhere();
    // Up to seven points are drawn anew; the eighth in all is returned without a look at what
    // covers it.
    for (int tries = 1; tries < kTries && Ui::Raycast(point) != nullptr; ++tries) point = Anywhere();
    return point;
}

Vec2 Monkey::OnSomething() {
    const Rect screen{0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
    std::vector<Vec2> points;
    Scene::Visit(Inactive::Skip, [&](const GameObject& object) {
        if (object.GetComponent<Collider>() == nullptr && object.GetComponent<Collider2D>() == nullptr) return;
        const Vec2 point = Playtester::ToScreen(XY(object.GetTransform().Position()));
        // What a slingshot's pouch holds is one thing among many, but it is the only one worth dragging there.
        const size_t weight =
            Scene::Layers().NameOf(object.Layer()) == "Ragdoll" && object.GetComponent<Collider2D>() ? 30 : 1;
        // Repeating a point raises its odds: one thing counted 30 times beside 70 others is chosen
        // in 30 of 100 draws.
        if (screen.Contains(point)) points.insert(points.end(), weight, point);
    });
    return points.empty() ? Anywhere() : points[_bits() % points.size()];
}

void Monkey::Act() {
    // The bounds add up, so each share is the gap to the one before: 30% taps anywhere, 10% taps
    // on objects, 8% placing, 12% drags, 3% pinches, 29% buttons and 8% waiting.
    const float roll = Between(0.0f, 1.0f);
    if (roll < 0.3f) {
        _player.Tap(Anywhere());
    } else if (roll < 0.4f) {
        _player.Tap(OnSomething());
    } else if (roll < 0.48f) {
        Place();
    } else if (roll < 0.6f) {
        Drag();
    } else if (roll < 0.63f) {
        Pinch();
    } else if (roll < 0.92f) {
        PressAnyButton();
    } else {
        _player.Wait(Between(0.1f, 1.5f));
    }
}

void Monkey::Drag() {
    _player.Down(0, Chance(0.85f) ? OnSomething() : Anywhere());
    _player.Wait(Between(0.0f, 0.4f));
    if (Chance(0.3f)) _player.Down(1, Anywhere());
    do {
        const Vec2 target = Anywhere();
        _player.Move(_player.IsDown(1) && Chance(0.5f) ? 1 : 0, target, Between(0.05f, 0.6f));
    } while (Chance(0.5f));
    LiftFingers();
}

void Monkey::Place() {
    std::vector<ReachableButton> items = Ui::ReachableButtons();
    std::erase_if(items, [](const ReachableButton& button) {
        return button.button->GetComponent<game::InventoryItem>() == nullptr &&
               button.button->GetComponent<game::UISpawnableItem>() == nullptr;
    });
    if (items.empty()) {
        PressAnyButton();  // which may open the menu
        return;
    }
    _player.Tap(items[_bits() % items.size()].point);
    // The remainder is 0 to 3 and the loop includes zero, so one to four taps follow; a remainder
    // of 2 gives three.
    for (int count = static_cast<int>(_bits() % 4); count >= 0; --count) {
        _player.Tap(InTheOpen());
        _player.Wait(Between(0.0f, 0.3f));
    }
}

void Monkey::Pinch() {
    const Vec2 first = Anywhere();
    _player.Down(0, first);
    // One time in ten both fingers start on the same point, and as often they end on one, so
    // pinches without any distance between the fingers come up too.
    _player.Down(1, Chance(0.1f) ? first : Anywhere());
    const Vec2 target = Anywhere();
    const Vec2 otherTarget = Chance(0.1f) ? target : Anywhere();
    _player.Move({target, otherTarget}, Between(0.1f, 0.6f));
    LiftFingers();
}

void Monkey::LiftFingers() {
    const int first = Chance(0.5f) ? 0 : 1;
    for (const int finger : {first, 1 - first}) {
        if (_player.IsDown(finger)) _player.Up(finger);
    }
}

void Monkey::PressAnyButton() {
    const std::vector<ReachableButton> buttons = Ui::ReachableButtons();
    const ReachableButton* button = buttons.empty() ? nullptr : &buttons[_bits() % buttons.size()];
    if (button != nullptr && (!StartsOver(button->name) || Chance(0.08f))) {
        _player.Tap(button->point);
    } else {
        _player.Wait(Playtester::kFrame);
    }
}

void Monkey::ComeBack() {
    constexpr int kMostTries = 200;
    std::vector<std::string> way =
        kWayFromMenu.contains(_homeScene) ? kWayFromMenu.at(_homeScene) : std::vector<std::string>();
    way.emplace_back("GoHome");
    for (int tries = 0; Scene::Name() != _homeScene; ++tries) {
        if (tries == kMostTries) throw std::runtime_error("the monkey found no way back to " + _homeScene);
        // The list runs from the last step to the first, so the reachable step nearest to home is
        // taken. With MainScene as home and Sandbox out of reach, GoHome is pressed, and once the
        // menu offers Sandbox, that is pressed.
        if (const auto step = std::ranges::find_if(way, &Playtester::CanPress); step != way.end()) {
            _player.Press(*step);
        } else {
            PressAnyButton();  // something is in the way
            _player.Wait(0.2);
        }
    }
}

}  // namespace playtest
