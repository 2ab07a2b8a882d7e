#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/Prelude.h"

namespace game {

/// Sizes the camera on its object to show the same width of the world on every screen.
class CameraResizer : public Component {
public:
    static void Describe(Fields<CameraResizer>& fields);
    void UpdateCameraSize() const { _mainCamera->SetOrthographicSize(_targetWidth / Screen::Aspect()); }

private:
    void Start() override;
    void Update() override { UpdateCameraSize(); }

    float _targetWidth = 10.0f;  // half of what is shown
    Ref<Camera> _mainCamera;
};

}  // namespace game
