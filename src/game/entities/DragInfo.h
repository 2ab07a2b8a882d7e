#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "game/core/TouchManager.h"

namespace game {

/// What an entity is handed when a drag of it begins.
struct DragInfo {
    Ref<TouchManager> CurTouchManager;
    float MaxForce = 0.0f;   // the highest speed toward the finger
    float Damping = 0.0f;    // how quickly the gap to the finger closes, per second
    float Stiffness = 0.0f;  // taken off that speed, per second
    Vec3 LocalHitPoint{};    // in the space of the grabbed body
    Ref<Rigidbody> SelectedRigidbody{};
    Rect PlayArea{};  // what a frozen drag stays inside; empty for no limit
};

}  // namespace game
