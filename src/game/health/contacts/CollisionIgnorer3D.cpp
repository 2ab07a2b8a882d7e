/*
 * Gives a configured set of colliders to the physics engine in a single call when the component
 * awakes, after validation has refused empty references.
 */
#include "game/health/contacts/CollisionIgnorer3D.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void CollisionIgnorer3D::Describe(Fields<CollisionIgnorer3D>& fields) {
    fields.Setting("collidersToIgnoreEachother", &CollisionIgnorer3D::_collidersToIgnoreEachother);
}

void CollisionIgnorer3D::OnValidate() {
    if (std::ranges::any_of(_collidersToIgnoreEachother, [](const Ref<Collider>& collider) { return !collider; })) {
        throw ContentError("a collider to ignore is missing");
    }
}

void CollisionIgnorer3D::Awake() {
    std::vector<Collider*> colliders;
    colliders.reserve(_collidersToIgnoreEachother.size());
    // Unwraps each reference, since the engine call takes plain pointers. The dereference relies
    // on OnValidate having thrown for an empty entry.
    for (const Ref<Collider>& collider : _collidersToIgnoreEachother) colliders.push_back(&*collider);
    Physics3D::IgnoreCollisions(colliders);
}

}  // namespace game
