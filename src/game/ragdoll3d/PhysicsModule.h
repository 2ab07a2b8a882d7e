#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Curve.h"
#include "engine/physics3d/ConfigurableJoint.h"
#include "engine/physics3d/JointRules.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

enum class BALANCE_MODE : uint8_t { UPRIGHT_TORQUE, MANUAL_TORQUE, STABILIZER_JOINT, FREEZE_ROTATIONS, NONE };

constexpr auto NamesOf(BALANCE_MODE /*type*/) {
    return std::array{"UPRIGHT_TORQUE", "MANUAL_TORQUE", "STABILIZER_JOINT", "FREEZE_ROTATIONS", "NONE"};
}

/// A joint drive as a value that can be scaled.
class JointDriveConfig {
public:
    static void Describe(Fields<JointDriveConfig>& fields);
    static const JointDriveConfig ZERO;

    JointDriveConfig() = default;
    explicit JointDriveConfig(const JointDrive& drive)
        : _positionSpring(drive.positionSpring),
          _positionDamper(drive.positionDamper),
          _maximumForce(drive.maximumForce) {}

    explicit operator JointDrive() const { return {_positionSpring, _positionDamper, _maximumForce}; }
    JointDriveConfig operator*(float factor) const {
        return JointDriveConfig({_positionSpring * factor, _positionDamper * factor, _maximumForce * factor});
    }

    float PositionSpring() const { return _positionSpring; }
    float PositionDamper() const { return _positionDamper; }
    float MaximumForce() const { return _maximumForce; }

private:
    float _positionSpring = 0.0f;
    float _positionDamper = 0.0f;
    float _maximumForce = 0.0f;
};

/// Keeps a ragdoll's torso balanced: by a corrective torque, by a steered one, by a joint to a kinematic stabiliser,
/// or by freezing its rotation and easing it toward the target.
class PhysicsModule : public Component {
public:
    static void Describe(Fields<PhysicsModule>& fields);

    BALANCE_MODE BalanceMode() const { return _balanceMode; }
    void SetBalanceMode(BALANCE_MODE balanceMode);
    void StartBalance();
    void StopBalance();

    void ManualTorqueInput(const Vec2& torqueInput) { _torqueInput = torqueInput; }

    const JointDriveConfig& StabilizerJointDrive() const { return _stabilizerJointDrive; }
    /// Changes the joint only; the next `StartBalance` returns to the configured drive.
    void SetStabilizerJointDrive(const JointDriveConfig& drive);

    /// Where the torso should face; zero stands for the world's own orientation.
    const Vec3& TargetDirection() const { return _targetDirection; }
    void SetTargetDirection(const Vec3& direction) { _targetDirection = direction; }

private:
    void OnValidate() override;
    void OnEnable() override;
    void FixedUpdate() override;

    Quat TargetRotation() const { return IsNearZero(_targetDirection) ? Quat() : LookRotation(_targetDirection); }
    void MakeStabilizer();
    void ApplyCustomDrag() const;
    void ApplyUprightTorque() const;
    void ApplyManualTorque() const;

    BALANCE_MODE _balanceMode = BALANCE_MODE::STABILIZER_JOINT;
    float _customTorsoAngularDrag = 0.05f;
    float _uprightTorque = 10000.0f;
    Curve _uprightTorqueFunction;  // from the tilt, as a share of a half turn, to a factor
    float _rotationTorque = 500.0f;
    float _manualTorque = 500.0f;
    float _maxManualRotSpeed = 5.0f;  // radians per second
    Ref<Rigidbody> _characterTorso;
    JointDriveConfig _stabilizerJointDrive;
    float _freezeRotationSpeed = 5.0f;

    Vec2 _torqueInput;
    Vec3 _targetDirection;
    Ref<GameObject> _stabilizerObject;
    Ref<Rigidbody> _stabilizerRigidbody;
    Ref<ConfigurableJoint> _stabilizerJoint;
};

}  // namespace game
