#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Base of the components that tell a special attack what it has hit.
class AttackCollisionCallback : public Component {
public:
    /// The other object, the contact point and the contact normal.
    Event<GameObject&, const Vec3&, const Vec3&> CollisionCallback;

protected:
    AttackCollisionCallback() = default;
};

}  // namespace game
