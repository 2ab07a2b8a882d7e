/*
 * Switches off collisions between the five collider groups of a ragdoll, pair by pair, when the
 * component starts. An empty group adds no pairs, but each listed collider is dereferenced and
 * must be set.
 */
#include "game/battle/map/PhysicsIgnoreMatrix.h"

#include <array>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void PhysicsIgnoreMatrix::Describe(Fields<PhysicsIgnoreMatrix>& fields) {
    fields.Setting("leftSideLegColliders", &PhysicsIgnoreMatrix::_leftSideLegColliders);
    fields.Setting("rightSideLegColliders", &PhysicsIgnoreMatrix::_rightSideLegColliders);
    fields.Setting("leftSideArmColliders", &PhysicsIgnoreMatrix::_leftSideArmColliders);
    fields.Setting("rightSideArmColliders", &PhysicsIgnoreMatrix::_rightSideArmColliders);
    fields.Setting("neutralColliders", &PhysicsIgnoreMatrix::_neutralColliders);
}

void PhysicsIgnoreMatrix::SetupIgnoreMatrix() const {
    const std::array groups{&_leftSideLegColliders, &_rightSideLegColliders, &_leftSideArmColliders,
                            &_rightSideArmColliders, &_neutralColliders};
    for (size_t i = 0; i < groups.size(); ++i) {
        // Starting at i + 1 takes each pair of groups once and never a group with itself: five
        // groups give 4 + 3 + 2 + 1 = 10 pairs.
        for (size_t j = i + 1; j < groups.size(); ++j) IgnoreCollision(*groups[i], *groups[j]);
    }
    // The loop above skips a group's own colliders, so the neutral group needs this extra call.
    IgnoreCollision(_neutralColliders, _neutralColliders);
}

void PhysicsIgnoreMatrix::IgnoreCollision(const Colliders& first, const Colliders& second) {
    for (const Ref<Collider>& a : first) {
        for (const Ref<Collider>& b : second) Physics3D::IgnoreCollision(*a, *b);
    }
}

}  // namespace game
