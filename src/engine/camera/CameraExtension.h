#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The view that a virtual camera asks for in this frame.
struct CameraState {
    Vec3 rawPosition;
    float orthographicSize = 0.0f;
};

enum class CameraStage : uint8_t {
    Body,      // the follow target has positioned the camera
    Finalize,  // the last word before the state goes to the main camera
};

/// Adjusts the state of the virtual camera on the same object.
class CameraExtension : public Component {
public:
    virtual void AfterStage(CameraStage stage, CameraState& state) = 0;
};

}  // namespace engine
