/*
 * Overwrites the z of the camera state's raw position at the Body stage, and leaves x, y and the
 * other stages untouched.
 */
#pragma once

#include "engine/camera/CameraExtension.h"
#include "game/core/Prelude.h"

namespace game {

/// Pins the virtual camera's depth.
class LockCameraZ : public CameraExtension {
public:
    static void Describe(Fields<LockCameraZ>& fields);

    void AfterStage(CameraStage stage, CameraState& state) override {
        if (stage == CameraStage::Body) state.rawPosition.z = _zPosition;
    }

private:
    float _zPosition = 10.0f;
};

}  // namespace game
