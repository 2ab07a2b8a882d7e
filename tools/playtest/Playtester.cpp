/*
 * Turns instructions such as tapping, dragging or choosing an item into queued touch events, and
 * steps the engine frame by frame so that it takes them up. Down, Move and Up share the stored
 * position of each finger: Down sets it, Move needs and updates it, and Up clears it. These calls
 * return after their frames have run. Press and Pick sit on top: they look for reachable buttons
 * and tap them.
 */
#include "playtest/Playtester.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/online/Online.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/app/Boot.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/inventory/InventoryConfiguration.h"

namespace playtest {

using namespace engine;

namespace {

// Long enough for a physics step to take the event, and well short of a hold.
constexpr double kMoment = 0.05;
constexpr double kPageTurn = 0.5;
constexpr int kMostPages = 20;

/// The frontmost button of that name, or else of that text.
std::optional<ReachableButton> FindReachable(const std::string& name) {
    const std::vector<ReachableButton> buttons = Ui::ReachableButtons();
    // Names are tried on all buttons before texts, so a button whose name fits wins over one in
    // front of it whose text fits.
    for (const auto label : {&ReachableButton::name, &ReachableButton::text}) {
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if ((*button).*label == name) return *button;
        }
    }
    return std::nullopt;
}

Ref<GameObject> FindItemButton(const std::string& id) {
    Ref<GameObject> found;
    // Hidden items count too, because the page that shows the item may not be open yet. If several
    // match, the last one visited is kept.
    Scene::Visit(Inactive::Include, [&](GameObject& object) {
        if (object.Name() == id && object.GetComponent<Button>() != nullptr) found = &object;
    });
    if (!found) throw std::runtime_error("this scene offers no item \"" + id + "\"");
    return found;
}

}  // namespace

void Playtester::Boot() {
    constexpr double kStartUp = 0.2;
    game::Boot(_engine);
    Wait(kStartUp);
}

void Playtester::Frame() {
    Online::Get().KeepPace(kFrame);
    _engine.Frame(kFrame);
    if (afterFrame) afterFrame();
}

void Playtester::Wait(double seconds) {
    // Rounds to whole frames: 0.05 seconds make three, and less than half a frame makes none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
}

Vec2 Playtester::ToScreen(const Vec2& world) {
    if (!Camera::Main()) throw std::runtime_error("this scene has no camera");
    return Camera::Main()->WorldToScreenPoint(WithZ(world));
}

void Playtester::Tap(const Vec2& position) {
    // Leaves a held finger 0 where it is and taps with the other. With both down, Down throws.
    const int finger = IsDown(0) ? 1 : 0;
    Down(finger, position);
    Up(finger);
}

void Playtester::Down(int finger, const Vec2& position) {
    if (IsDown(finger)) throw std::runtime_error("that finger is down already");
    _fingers.at(finger) = position;
    Input::Enqueue(FingerPhase::Down, finger, position);
    Wait(kMoment);
}

void Playtester::Move(int finger, const Vec2& position, double seconds) {
    std::array<std::optional<Vec2>, kFingers> targets;
    targets.at(finger) = position;
    Move(targets, seconds);
}

void Playtester::Move(const std::array<std::optional<Vec2>, kFingers>& targets, double seconds) {
    for (long left = std::max(std::lround(seconds / kFrame), 1L); left > 0; --left) {
        for (int finger = 0; finger < kFingers; ++finger) {
            const std::optional<Vec2>& target = targets.at(finger);
            std::optional<Vec2>& position = _fingers.at(finger);
            if (!target) continue;
            if (!position) throw std::runtime_error("that finger is not down");
            // Covers an equal share of the way each frame, since the fraction grows as frames run
            // out: from 0 to 30 in three frames, 1/3, 1/2 and 1 lead to 10, 20 and 30. The last
            // fraction is 1, so the finger ends on the target.
            position = Lerp(*position, *target, 1.0f / static_cast<float>(left));
            Input::Enqueue(FingerPhase::Move, finger, *position);
        }
        Frame();
    }
}

void Playtester::Up(int finger) {
    const std::optional<Vec2> position = std::exchange(_fingers.at(finger), std::nullopt);
    if (!position) throw std::runtime_error("that finger is not down");
    Input::Enqueue(FingerPhase::Up, finger, *position);
    Wait(kMoment);
}

bool Playtester::CanPress(const std::string& name) {
    return FindReachable(name).has_value();
}

void Playtester::Press(const std::string& name) {
    const auto button = FindReachable(name);
    if (!button) throw std::runtime_error("no button \"" + name + "\" can be pressed");
    Tap(button->point);
}

bool Playtester::IsChosen(const std::string& id) const {
    return _engine.Services().Resolve<game::ISelectionManager>().SelectedInventoryObject() == id;
}

void Playtester::Pick(const std::string& id) {
    const Ref<GameObject> item = FindItemButton(id);
    if (IsChosen(id)) return;
    OpenPageOf(*item);
    // Turns forward until the item can be pressed or no further page is offered, then backward, as
    // the item may lie before the page that was open. The limit of 20 turns each way ends the
    // search in a menu whose pages go round.
    for (const char* turn : {"NextPage", "PreviousPage"}) {
        for (int page = 0; page < kMostPages && !CanPress(id) && CanPress(turn); ++page) {
            Press(turn);
            Wait(kPageTurn);
        }
    }
    Press(id);
    if (!IsChosen(id)) throw std::runtime_error("\"" + id + "\" could not be chosen");
}

void Playtester::OpenPageOf(const GameObject& item) {
    if (!item.IsActive() && CanPress("Build")) {
        Press("Build");
        Wait(kPageTurn);
    }
    for (const char* type : NamesOf(game::InventoryType{})) {
        const std::string tab = std::string("Tab") + type;
        // Asked anew for each tab, so the search stops at the first tab that makes the item
        // active.
        if (!item.IsActive() && CanPress(tab)) Press(tab);
    }
}

}  // namespace playtest
