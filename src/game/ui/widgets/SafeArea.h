#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Keeps its rectangle, a child of the canvas, clear of the screen's notches and rounded corners.
class SafeArea : public Component {
private:
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }

    void Refresh();

    Rect _lastSafeArea;  // pixels
};

}  // namespace game
