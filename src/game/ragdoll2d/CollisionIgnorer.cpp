#include "game/ragdoll2d/CollisionIgnorer.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/Physics2D.h"

namespace game {

void CollisionIgnorer::Describe(Fields<CollisionIgnorer>& fields) {
    fields.Setting("collidersToIgnoreEachother", &CollisionIgnorer::_collidersToIgnoreEachother);
}

void CollisionIgnorer::Awake() {
    const auto& colliders = _collidersToIgnoreEachother;
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);
    }
}

}  // namespace game
