#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Copies another transform's rotation after each frame's animation.
class FollowRotation : public Component {
public:
    static void Describe(Fields<FollowRotation>& fields);

    void Follow(bool shouldFollow) { _shouldFollow = shouldFollow; }

private:
    void LateUpdate() override;

    Ref<Transform> _transformToFollow;
    bool _followLocalRotation = true;
    bool _shouldFollow = true;
};

}  // namespace game
