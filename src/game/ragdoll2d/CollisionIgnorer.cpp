/*
 * Hands the colliders listed in content to the 2D physics in one call when the component wakes, so
 * that they no longer collide with each other.
 */
#include "game/ragdoll2d/CollisionIgnorer.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/Physics2D.h"

namespace game {

void CollisionIgnorer::Describe(Fields<CollisionIgnorer>& fields) {
    fields.Setting("collidersToIgnoreEachother", &CollisionIgnorer::_collidersToIgnoreEachother);
}

void CollisionIgnorer::Awake() {
    std::vector<Collider2D*> colliders;
    colliders.reserve(_collidersToIgnoreEachother.size());
    for (const Ref<Collider2D>& collider : _collidersToIgnoreEachother) colliders.push_back(&*collider);
    Physics2D::IgnoreCollisions(colliders);
}

}  // namespace game
