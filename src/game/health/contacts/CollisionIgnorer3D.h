#pragma once

#include <vector>

#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

namespace game {

/// Lets a set of colliders pass through each other.
class CollisionIgnorer3D : public Component {
public:
    static void Describe(Fields<CollisionIgnorer3D>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    std::vector<Ref<Collider>> _collidersToIgnoreEachother;
};

}  // namespace game
