#pragma once

#include "engine/physics3d/Joint.h"

namespace engine {

/// Pulls or pushes two anchors until their distance lies within a range.
class SpringJoint final : public Joint {
public:
    static void Describe(Fields<SpringJoint>& fields);

    void SetSpring(float spring, float damper);
    void SetDistances(float minDistance, float maxDistance);

private:
    JointRules Rules() const override;

    float _spring = 10.0f;
    float _damper = 0.2f;
    float _minDistance = 0.0f;
    float _maxDistance = 0.0f;
};

}  // namespace engine
