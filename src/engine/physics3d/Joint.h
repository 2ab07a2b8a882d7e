#pragma once

#include <memory>
#include <optional>

#include "engine/physics3d/JointRules.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

namespace bullet {
class Link;
}

/// The range of a joint's angle, in degrees.
struct JointLimits {
    static void Describe(Fields<JointLimits>& fields);

    float min = 0.0f;
    float max = 0.0f;
};

/// Ties the body on its object to another body, or to the world if none is set. It rests while either body is
/// inactive or gone. Angles count anticlockwise, for an object that faces right, from the pose it was connected in.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// Connects the two bodies as they stand now.
    void SetConnectedBody(Rigidbody* body);
    /// In the object's own space.
    void SetAnchor(const Vec3& anchor);

    /// Degrees by which the body is turned against the connected one.
    float Angle() const;
    /// How far apart the two anchors are.
    float Gap() const;

    /// What the joint exerted on its own body at the end of the last step.
    Vec3 CurrentForce() const;
    Vec3 CurrentTorque() const;
    void SetBreakForce(float force) { _breakForce = force; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

protected:
    Joint();

    virtual JointRules Rules() const = 0;
    void RulesChanged();
    /// Puts limits in degrees into the rules.
    static JointRules Limited(JointRules rules, const std::optional<JointLimits>& limits);

private:
    friend class bullet::Link;

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor;
    std::optional<Vec3> _connectedAnchor;  // in the connected body's space; where `_anchor` lies when unset
    Vec3 _axis = kForward;
    float _breakForce = kInfinity;
    float _breakTorque = kInfinity;
    bool _enableCollision = false;  // between the two bodies
    std::unique_ptr<bullet::Link> _link;
};

}  // namespace engine
