#pragma once

#include <vector>

#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

namespace game {

/// Lets a ragdoll's limbs pass through each other and through its trunk. The colliders of one limb still collide.
class PhysicsIgnoreMatrix : public Component {
public:
    using Colliders = std::vector<Ref<Collider>>;

    static void Describe(Fields<PhysicsIgnoreMatrix>& fields);
    void SetupIgnoreMatrix() const;
    static void IgnoreCollision(const Colliders& first, const Colliders& second);

private:
    void Start() override { SetupIgnoreMatrix(); }

    Colliders _leftSideLegColliders;
    Colliders _rightSideLegColliders;
    Colliders _leftSideArmColliders;
    Colliders _rightSideArmColliders;
    Colliders _neutralColliders;
};

}  // namespace game
