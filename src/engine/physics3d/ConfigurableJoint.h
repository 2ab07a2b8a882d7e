#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/physics3d/Joint.h"

namespace engine {

enum class JointMotion : uint8_t { Free, Locked };
enum class RotationDriveMode : uint8_t { XAndYZ, Slerp };

constexpr auto NamesOf(JointMotion) {
    return std::array{"Free", "Locked"};
}

constexpr auto NamesOf(RotationDriveMode) {
    return std::array{"XAndYZ", "Slerp"};
}

/// A joint that holds nothing until it is told to: a limb sets `linearMotion` to `Locked` and gives `limits`.
/// Its "X" is the joint's axis, which is the one that turns in the plane; "YZ" are the two across it.
class ConfigurableJoint final : public Joint {
public:
    static void Describe(Fields<ConfigurableJoint>& fields);

    void SetLinearMotion(JointMotion motion) { Change(_linearMotion, motion); }
    void SetLimits(const std::optional<JointLimits>& limits);

    const JointDrive& AngularXDrive() const { return _angularXDrive; }
    const JointDrive& AngularYZDrive() const { return _angularYZDrive; }
    /// Stands in for the other two in the `Slerp` mode.
    const JointDrive& SlerpDrive() const { return _slerpDrive; }
    void SetAngularXDrive(const JointDrive& drive) { Change(_angularXDrive, drive); }
    void SetAngularYZDrive(const JointDrive& drive) { Change(_angularYZDrive, drive); }
    void SetSlerpDrive(const JointDrive& drive) { Change(_slerpDrive, drive); }

    /// Drives the joint toward an angle that is itself moving, in degrees and degrees per second.
    void DriveTo(float angle, float speed, const JointDrive& drive);

private:
    JointRules Rules() const override;

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        RulesChanged();
    }

    JointMotion _linearMotion = JointMotion::Free;
    JointMotion _angularYZMotion = JointMotion::Free;
    std::optional<JointLimits> _limits;
    RotationDriveMode _rotationDriveMode = RotationDriveMode::XAndYZ;
    JointDrive _angularXDrive;
    JointDrive _angularYZDrive;
    JointDrive _slerpDrive;
    float _targetAngle = 0.0f;
    float _targetAngularSpeed = 0.0f;
};

}  // namespace engine
