#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A spring with a damper. It is integrated implicitly, so any stiffness is stable and comes to rest.
struct JointDrive {
    static void Describe(Fields<JointDrive>& fields);

    float positionSpring = 0.0f;  // torque per radian, or force per unit
    float positionDamper = 0.0f;
    float maximumForce = kInfinity;

    bool IsSlack() const { return (positionSpring <= 0.0f && positionDamper <= 0.0f) || maximumForce <= 0.0f; }
    bool operator==(const JointDrive&) const = default;
};

/// What a joint of any kind asks of its bodies. "Twist" is the turn about the joint's axis, in radians; "swing" is any
/// tilt of that axis.
struct JointRules {
    bool anchorsLocked = false;
    bool swingLocked = false;
    bool twistLimited = false;
    float minTwist = 0.0f;
    float maxTwist = 0.0f;
    float targetTwist = 0.0f;
    float targetTwistSpeed = 0.0f;
    JointDrive twistDrive;
    JointDrive swingDrive;
    JointDrive tether;  // pulls the anchors' distance into minDistance..maxDistance
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    bool operator==(const JointRules&) const = default;
};

}  // namespace engine
