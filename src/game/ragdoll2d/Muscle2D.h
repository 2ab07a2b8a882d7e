#pragma once

#include <optional>

#include "engine/physics2d/Rigidbody2D.h"
#include "game/core/Prelude.h"
#include "game/ragdoll2d/CharacterBoneType.h"

namespace game {

/// One limb of a 2D active ragdoll: a body that is pulled toward an animated bone (pinning), and whose pose is then
/// shown on that bone (mapping).
class Muscle2D {
public:
    static void Describe(Fields<Muscle2D>& fields);

    CharacterBoneType BoneType() const { return _characterBoneType; }
    Rigidbody2D& Body() const { return *_rigidBody2D; }
    bool IsConnected() const { return _attached; }

    /// Fills in what content left out. Throws `ContentError` when there is no body or no bone.
    void Validate();
    /// Sends the body to its bone.
    void Init();
    void Update(float masterWeight);
    /// Takes the bone's animated pose as the goal of the next steps.
    void Read();
    /// Puts the bone onto the body, unless the weight is below 1.
    void LateUpdate(float mappedWeight);

    /// Switches the hinge off for good. The muscle is still mapped, so that its picture goes with it.
    void DisconnectMuscle();
    /// Keeps the direction, at speed 1.
    void ResetVelocity() { Body().SetVelocity(Normalized(Body().Velocity())); }
    void OnGravityScale() { Body().SetGravityScale(_gravityScale.value()); }
    void OffGravityScale() { Body().SetGravityScale(0.0f); }
    /// Mirrors the hinge's limits.
    void Flip();

private:
    void Pin(float masterWeight);

    float _pinnedWeight = 1.0f;
    CharacterBoneType _characterBoneType = CharacterBoneType::Head;
    Ref<Transform> _targetPosition;
    Ref<Transform> _rotationFollowOverride;  // the same bone unless set
    bool _pinPos = false;
    bool _pinRot = true;
    Ref<Rigidbody2D> _rigidBody2D;
    std::optional<float> _gravityScale;  // what the body gets back after zero gravity; its own unless set

    Vec3 _targetPos;
    Quat _targetRot;
    bool _attached = true;
};

}  // namespace game
