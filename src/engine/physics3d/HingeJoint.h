#pragma once

#include <optional>

#include "engine/physics3d/Joint.h"

namespace engine {

/// Pulls a hinge toward an angle.
struct JointSpring {
    static void Describe(Fields<JointSpring>& fields);

    float spring = 0.0f;  // torque per radian
    float damper = 0.0f;
    float targetPosition = 0.0f;  // degrees
};

/// Lets two bodies turn about one axis through the anchor, within limits and against a spring if it has them.
class HingeJoint final : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

    const JointSpring& Spring() const { return _spring; }
    void SetSpring(const JointSpring& spring);
    const std::optional<JointLimits>& Limits() const { return _limits; }
    void SetLimits(const std::optional<JointLimits>& limits);

private:
    JointRules Rules() const override;

    JointSpring _spring;
    std::optional<JointLimits> _limits;
};

}  // namespace engine
