#pragma once

#include <optional>

#include "engine/physics2d/Joint2D.h"
#include "engine/physics3d/HingeJoint.h"

namespace engine {

/// Lets two bodies turn about the anchor. Angles count anticlockwise from the pose they were connected in.
class HingeJoint2D final : public Joint2D {
public:
    static void Describe(Fields<HingeJoint2D>& fields);

    const std::optional<JointLimits>& Limits() const { return _limits; }
    void SetLimits(const std::optional<JointLimits>& limits);

private:
    void Constrain(box2d::Link& link) const override;

    std::optional<JointLimits> _limits;
    JointSpring _spring;
};

}  // namespace engine
