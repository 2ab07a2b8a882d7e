#pragma once

#include <vector>

#include "game/entities/interaction/ISelectionManager.h"
#include "game/sandbox/view/SandboxCameraBase.h"

namespace game {

/// Pans and zooms with two fingers that are not on the interface. It jumps to a selected entity and rests until that
/// is unselected.
class SandboxCameraController2Finger : public SandboxCameraBase {
public:
    SandboxCameraController2Finger() : SandboxCameraBase(10.0f) {}

    void Inject(Container& container) override;
    void Dispose() override;

private:
    /// Two fingers, in fractions of the screen.
    struct Gesture {
        Vec2 previousDistance;  // zero until the gesture's first frame
        Vec2 previousMidPoint;
        bool started = false;  // from its second frame on
    };

    void Awake() override;
    void Update() override;

    void HandleSelect(const SpawnableEntity& entity);
    void HandleUnselect() { _objectSelected = false; }

    std::vector<Vec2> FreeFingers() const;
    void Follow(const Vec2& currentDistance, const Vec2& currentMidPoint);

    Ref<ISelectionManager> _selectionManager;
    bool _objectSelected = false;
    Gesture _gesture;
};

}  // namespace game
