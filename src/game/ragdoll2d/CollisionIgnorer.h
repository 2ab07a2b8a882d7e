#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "game/core/Prelude.h"

namespace game {

/// Lets a set of 2D colliders, such as the limbs of one ragdoll, pass through each other.
class CollisionIgnorer : public Component {
public:
    static void Describe(Fields<CollisionIgnorer>& fields);

private:
    void Awake() override;

    std::vector<Ref<Collider2D>> _collidersToIgnoreEachother;
};

}  // namespace game
