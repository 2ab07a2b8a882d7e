/*
 * Holds what walking animals share: sensing the colliders around them and deciding whether a push
 * is due. A derived class sets `_isGrounded` and `_activated`, asks `WantsPush`, and applies
 * `Push` itself.
 */
#include "game/characters/animals/WalkingAnimalController.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void WalkingAnimalController::Describe(Fields<WalkingAnimalController>& fields) {
    fields.Setting("rootRB", &WalkingAnimalController::_rootRB);
    fields.Setting("physicalTransform", &WalkingAnimalController::_physicalTransform);
    fields.Setting("moveSpeed", &WalkingAnimalController::_moveSpeed, Range::AtLeast(0.0));
    fields.Setting("maxMoveSpeed", &WalkingAnimalController::_maxMoveSpeed, Range::AtLeast(0.0));
    fields.State("isGrounded", &WalkingAnimalController::_isGrounded);
    fields.State("activated", &WalkingAnimalController::_activated);
}

void WalkingAnimalController::OnValidate() {
    _entity = GetComponent<SpawnableEntity>();
    if (!_rootRB || !_physicalTransform) {
        throw ContentError("a walking animal needs its rootRB and its physicalTransform");
    }
}

std::vector<Collider*> WalkingAnimalController::SenseOthers(const Vec2& offset, const Vec3& relativeHalfSize,
                                                            LayerMask layers) const {
    std::vector<Collider*> found = Physics3D::OverlapBox(_physicalTransform->Position() + WithZ(offset),
                                                         GetTransform().LocalScale() * relativeHalfSize, {}, layers);
    // The animal's own colliders overlap the box too and would otherwise count as ground. With
    // `_entity` set, scenery that belongs to no entity stays in, since its lookup gives null.
    std::erase_if(found,
                  [&](const Collider* each) { return _entity == each->GetComponentInParent<SpawnableEntity>(); });
    return found;
}

bool WalkingAnimalController::WantsPush() const {
    // Only sideways speed counts, in either direction, and it is tested before the push. With the
    // default settings, a level animal moving at 0.9 can therefore still be pushed to 1.4.
    return _isGrounded && _activated && std::abs(_rootRB->Velocity().x) < _maxMoveSpeed;
}

}  // namespace game
