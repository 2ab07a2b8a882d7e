#pragma once

#include "game/characters/soldier/SoldierEntity.h"
#include "game/core/Prelude.h"

namespace game {

/// The battle's soldier whose decisions come from the behaviour tree on its object.
class SoldierAIBT : public SoldierEntity {
public:
    static void Describe(Fields<SoldierAIBT>& fields);

    /// The animated root that the ragdoll follows; its position is the soldier's.
    Ref<Transform> TargetRootTransform() const { return _targetRootTransform; }
    Vec3 TargetRootPosition() const { return _targetRootTransform->Position(); }
    Vec2 TargetRootTransformPos() const { return XY(TargetRootPosition()); }

    bool IsP1() const { return _isP1; }
    bool IsGrounded() const { return _isGrounded; }

    /// Bullets pass a hiding soldier by.
    bool IsHiding() const { return _isHiding; }
    void SetHiding(bool hiding);

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Death();

    Ref<Transform> _targetRootTransform;
    LayerMask _groundLayer;

    bool _isP1 = false;
    bool _isHiding = false;
    bool _isGrounded = false;
};

}  // namespace game
