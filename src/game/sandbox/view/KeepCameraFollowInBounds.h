#pragma once

#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/Prelude.h"

namespace game {

/// Keeps the camera's follow object where the whole view lies inside a box; a box too small for that centres it.
class KeepCameraFollowInBounds : public Component {
public:
    static void Describe(Fields<KeepCameraFollowInBounds>& fields);

private:
    void OnValidate() override;
    void LateUpdate() override;

    Ref<BoxCollider2D> _bounds;
};

}  // namespace game
