/*
 * Queues finger events as Input reports them and hands them to controls when Dispatch is called.
 * Press looks up the listeners at the touched object or above it, Move feeds them and may pass the
 * finger from the press listener to the drag listener, and Lift ends whichever still holds it. A
 * finger that hit something is kept in _fingers, by its id, until it lifts or is cancelled.
 */
#include "engine/ui/PointerRouter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.022f;  // of the screen's height

}  // namespace

PointerRouter::PointerRouter() {
    Input::Get().FingerChanged.Add(this, [this](const FingerEvent& event, int /*slot*/) { _pending.push_back(event); });
}

void PointerRouter::Dispatch() {
    // The queue is swapped out first, so events that arrive during handling wait for the next call
    // and cannot disturb this loop.
    for (const FingerEvent& event : std::exchange(_pending, {})) {
        Guarded([&] {
            if (event.phase == FingerPhase::Down) return Press(event);
            const auto found = _fingers.find(event.finger);
            if (found == _fingers.end()) return;
            found->second.pointer.position = event.position;
            // A lifting finger passes through here too, so its listeners get the last position
            // before the release.
            Move(found->second);
            if (event.phase == FingerPhase::Move) return;
            // Taken out of the map before the call, so the entry is gone even if a listener
            // throws.
            Lift(_fingers.extract(found).mapped(), event.phase == FingerPhase::Up);
        });
    }
}

void PointerRouter::Press(const FingerEvent& event) {
    const GameObject* touched = Ui::Raycast(event.position);
    if (touched == nullptr) return;
    const Finger finger{{event.position, event.position},
                        touched->GetComponentInParent<IPressListener>(),
                        touched->GetComponentInParent<IDragListener>()};
    const auto sharesControl = [&](const auto& other) { return other.second.pressed == finger.pressed; };
    // A second finger on a control already pressed never enters the map, so its later events are
    // ignored as well.
    if (finger.pressed && std::ranges::any_of(_fingers, sharesControl)) return;
    _fingers[event.finger] = finger;
    if (finger.pressed) finger.pressed->OnPress(finger.pointer);
}

void PointerRouter::Move(Finger& finger) {
    const float travel = glm::distance(finger.pointer.position, finger.pointer.pressPosition);
    // On a screen 1000 pixels high, a drag can begin beyond 22 pixels. If TryBeginDrag refuses, it
    // is asked again at the next move.
    if (!finger.dragging && finger.dragged && travel > kDragThreshold * Screen::Size().y) {
        finger.dragging = finger.dragged->TryBeginDrag();
        if (finger.dragging && finger.pressed) std::exchange(finger.pressed, nullptr)->OnRelease(finger.pointer, false);
    }
    if (finger.dragging && finger.dragged) finger.dragged->OnDrag(finger.pointer);
    if (finger.pressed) finger.pressed->OnPressMove(finger.pointer);
}

void PointerRouter::Lift(const Finger& finger, bool completed) {
    if (finger.dragging && finger.dragged) finger.dragged->OnDragEnd(finger.pointer);
    if (finger.pressed) finger.pressed->OnRelease(finger.pointer, completed);
}

}  // namespace engine
