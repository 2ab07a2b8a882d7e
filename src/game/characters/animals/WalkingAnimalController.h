#pragma once

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/characters/animals/AnimalController.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

/// An animal that, while it is activated, pushes itself along whatever it stands on in the direction it faces.
class WalkingAnimalController : public AnimalController {
public:
    static void Describe(Fields<WalkingAnimalController>& fields);

    bool IsGrounded() const { return _isGrounded; }

protected:
    void OnValidate() override;

    /// The colliders of anything but this animal in an upright box around `_physicalTransform`.
    /// `relativeHalfSize` grows with the animal's scale.
    std::vector<Collider*> SenseOthers(const Vec2& offset, const Vec3& relativeHalfSize, LayerMask layers) const;
    bool WantsPush() const;
    /// A change of velocity.
    Vec3 Push() const { return _physicalTransform->Right() * _moveSpeed; }

    Ref<Rigidbody> _rootRB;
    Ref<Transform> _physicalTransform;
    Ref<SpawnableEntity> _entity;
    bool _isGrounded = false;
    bool _activated = false;

private:
    float _moveSpeed = 0.5f;  // gained with each push
    float _maxMoveSpeed = 1.0f;
};

}  // namespace game
