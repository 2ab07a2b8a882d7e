/*
 * Turns a joint's settings into a live Bullet constraint through the link that each joint owns.
 * Enabling enters the link into the world and disabling takes it out. Setters store a value and
 * then have the link read it again, while angle, gap, force and torque are read back from the
 * link.
 */
#include "engine/physics3d/Joint.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/bullet/Link.h"
#include "engine/physics3d/bullet/World.h"

namespace engine {

void JointDrive::Describe(Fields<JointDrive>& fields) {
    fields.Setting("positionSpring", &JointDrive::positionSpring, Range::AtLeast(0));
    fields.Setting("positionDamper", &JointDrive::positionDamper, Range::AtLeast(0));
    fields.Setting("maximumForce", &JointDrive::maximumForce, Range::AtLeast(0));
}

void JointLimits::Describe(Fields<JointLimits>& fields) {
    fields.Setting("min", &JointLimits::min);
    fields.Setting("max", &JointLimits::max);
}

void Joint::Describe(Fields<Joint>& fields) {
    fields.Setting("connectedBody", &Joint::_connectedBody);
    fields.Setting("anchor", &Joint::_anchor);
    fields.Setting("connectedAnchor", &Joint::_connectedAnchor);
    fields.Setting("axis", &Joint::_axis);
    fields.Setting("breakForce", &Joint::_breakForce, Range::AtLeast(0));
    fields.Setting("breakTorque", &Joint::_breakTorque, Range::AtLeast(0));
    fields.Setting("enableCollision", &Joint::_enableCollision);
    fields.State("angle", &Joint::Angle);
    fields.State("gap", &Joint::Gap);
    fields.State("currentForce", &Joint::CurrentForce);
}

// The derived joint does not exist yet at this point, so the link's constructor must not call the
// pure virtual `Rules()`.
Joint::Joint() : _link(std::make_unique<bullet::Link>(*this)) {}

Joint::~Joint() = default;

void Joint::OnValidate() {
    RequireComponent<Rigidbody>();
    if (IsNearZero(_axis)) throw ContentError("the axis has no direction");
    // Equal bounds pass, and so does a joint without limits, whose bounds are both 0.
    if (Rules().minTwist > Rules().maxTwist) throw ContentError("the limits' min lies above their max");
}

void Joint::OnEnable() {
    _link->Enter(bullet::World::Get());
}

void Joint::OnDisable() {
    _link->Leave();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    _link->Configure();
}

void Joint::SetAnchor(const Vec3& anchor) {
    // An anchor that is not finite is dropped and the old one stays.
    if (IsFinite(anchor)) _anchor = anchor;
    _link->Configure();
}

float Joint::Angle() const {
    // Without a constraint there is nothing to measure, so the answer is 0.
    return _link->Constraint() != nullptr ? _link->Constraint()->Twist() * kRadToDeg : 0.0f;
}

float Joint::Gap() const {
    return _link->Constraint() != nullptr ? _link->Constraint()->Gap().length() : 0.0f;
}

Vec3 Joint::CurrentForce() const {
    return _link->Force();
}

Vec3 Joint::CurrentTorque() const {
    return _link->Torque();
}

void Joint::RulesChanged() {
    _link->ApplyRules();
}

// Limits of -45 and 90 degrees become about -0.785 and 1.571 radians, the unit that `JointRules`
// uses.
JointRules Joint::Limited(JointRules rules, const std::optional<JointLimits>& limits) {
    rules.twistLimited = limits.has_value();
    rules.minTwist = limits ? limits->min * kDegToRad : 0.0f;
    rules.maxTwist = limits ? limits->max * kDegToRad : 0.0f;
    return rules;
}

}  // namespace engine
