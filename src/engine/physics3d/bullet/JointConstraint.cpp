/*
 * Turns a joint's rules into rows for Bullet's constraint solver. Bullet first calls `getInfo1`,
 * which places both frames, decides which rows act in this sub-step and describes them; `getInfo2`
 * then writes those rows out, relying on the arms and the active list left by the first call. Each
 * kind of row has a fixed slot, so its impulse outlasts the sub-step while it stays active, and
 * the impulse sums are read from there.
 */
#include "engine/physics3d/bullet/JointConstraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine::bullet {
namespace {

constexpr float kErrorCorrection = 0.3f;  // share of a rigid row's error removed per sub-step
constexpr float kMaxCorrectionSpeed = 12.0f;
constexpr float kLimitReach = 0.5f;  // radians; a limit further away cannot be reached within a sub-step

// The turn of `own` about its z axis as seen from `other`, from -pi to pi. After a quarter turn,
// own y points along -`zero` and own x is square to it, which gives atan2(1, 0), or 90 degrees.
float TwistBetween(const btTransform& own, const btTransform& other) {
    const btVector3 zero = other.getBasis().getColumn(0);
    return std::atan2(-zero.dot(own.getBasis().getColumn(1)), zero.dot(own.getBasis().getColumn(0)));
}

// If this holds for neither body, a row along z could move nothing, so `DescribeAnchors` leaves it
// out.
bool CanLeavePlane(const btRigidBody& body) {
    return body.getInvMass() > 0.0f && body.getLinearFactor().z() > 0.0f;
}

bool CanTilt(const btRigidBody& body) {
    return body.getInvMass() > 0.0f && body.getAngularFactor().x() + body.getAngularFactor().y() > 0.0f;
}

void Store(const btVector3& value, btScalar* destination) {
    std::copy_n(value.m_floats, 3, destination);
}

}  // namespace

JointConstraint::JointConstraint(btRigidBody& body, btRigidBody& connected)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, body, connected) {}

float JointConstraint::Twist() const {
    return TwistBetween(m_rbA.getWorldTransform() * frame, m_rbB.getWorldTransform() * connectedFrame);
}

btVector3 JointConstraint::Gap() const {
    return m_rbB.getWorldTransform() * connectedFrame.getOrigin() - m_rbA.getWorldTransform() * frame.getOrigin();
}

btVector3 JointConstraint::LinearImpulse() const {
    return SumImpulses(false);
}

btVector3 JointConstraint::AngularImpulse() const {
    return SumImpulses(true);
}

// The angular sum holds only the angular rows; the torque that anchor rows exert through their
// arms is not in it.
btVector3 JointConstraint::SumImpulses(bool angular) const {
    btVector3 sum(0.0f, 0.0f, 0.0f);
    for (const Row& row : _rows) {
        if (row.isAngular == angular) sum += row.axis * row.impulse;
    }
    return sum;
}

void JointConstraint::ForgetImpulses() {
    for (Row& row : _rows) row.impulse = 0.0f;
}

void JointConstraint::getInfo1(btConstraintInfo1* info) {
    const btTransform own = m_rbA.getWorldTransform() * frame;
    const btTransform other = m_rbB.getWorldTransform() * connectedFrame;
    const btVector3 gap = other.getOrigin() - own.getOrigin();
    // `DescribeAnchors` chooses its axes by these arms, so they have to be set before the rows are
    // described.
    _arm = own.getOrigin() - m_rbA.getCenterOfMassPosition();
    _connectedArm = other.getOrigin() - m_rbB.getCenterOfMassPosition();

    // The solver favours the rows it sees last, so the ones that must never give way come last.
    _activeCount = 0;
    DescribeTwist(own, other);
    if (CanTilt(m_rbA) || CanTilt(m_rbB)) DescribeSwing(own, other);
    if (!rules.tether.IsSlack()) DescribeTether(gap);
    if (rules.anchorsLocked) DescribeAnchors(gap);

    // A row that has dropped out loses its impulse, so that it neither counts in the sums nor
    // comes back with an old one.
    const std::span active(_activeRows.data(), _activeCount);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Written only where it changes: a row that stays idle then costs no write back to memory.
        if (_rows[slot].impulse != 0.0f && std::ranges::find(active, slot) == active.end()) _rows[slot].impulse = 0.0f;
    }
    info->m_numConstraintRows = _activeCount;
    info->nub = 0;
}

JointConstraint::Row& JointConstraint::Activate(Slot slot, const btVector3& axis, bool isAngular, float error) {
    _activeRows[_activeCount++] = slot;
    // The row is replaced but for its impulse, so no spring, speed or side lingers from the last
    // sub-step; callers set those afterwards.
    return _rows[slot] = {.axis = axis, .isAngular = isAngular, .error = error, .impulse = _rows[slot].impulse};
}

void JointConstraint::DescribeTwist(const btTransform& own, const btTransform& other) {
    if (rules.twistDrive.IsSlack() && !rules.twistLimited) return;
    const btVector3 axis = own.getBasis().getColumn(2);
    float twist = TwistBetween(own, other);
    float toTarget = btNormalizeAngle(rules.targetTwist - twist);
    // With limits of 0 and 270 degrees the middle is 135, and a measured twist of -100 becomes
    // 260. A target of 10 then lies -250 away, back through the range, although the short way
    // would be 110 through the limit.
    const float middle = 0.5f * (rules.minTwist + rules.maxTwist);
    if (rules.twistLimited) {
        // Measured from the middle of the range, so that the drive never takes the short way through a limit.
        twist = middle + btNormalizeAngle(twist - middle);
        const float target = middle + btNormalizeAngle(rules.targetTwist - middle);
        toTarget = std::clamp(target, rules.minTwist, rules.maxTwist) - twist;
    }

    if (!rules.twistDrive.IsSlack()) {
        Row& drive = Activate(TwistDrive, axis, true, toTarget);
        drive.spring = &rules.twistDrive;
        drive.speed = rules.targetTwistSpeed;
    }
    if (!rules.twistLimited) return;

    const bool nearerToMin = twist < middle;
    const float toLimit = (nearerToMin ? rules.minTwist : rules.maxTwist) - twist;
    // Side 1 may only push the twist up from the minimum, -1 only down from the maximum, and 0
    // holds a locked twist both ways. Inside the range the product below is negative: 0.3 radians
    // short of a limit gives -0.3 and a row, 0.6 short gives none.
    const int side = rules.minTwist == rules.maxTwist ? 0 : nearerToMin ? 1 : -1;
    if (toLimit * static_cast<float>(side) > -kLimitReach) Activate(TwistLimit, axis, true, toLimit).side = side;
}

void JointConstraint::DescribeSwing(const btTransform& own, const btTransform& other) {
    if (!rules.swingLocked && rules.swingDrive.IsSlack()) return;
    // Points along the axis about which `own` must turn to line up with `other`, and is as long as
    // the sine of the angle between them.
    const btVector3 tilt = own.getBasis().getColumn(2).cross(other.getBasis().getColumn(2));
    for (const Slot slot : {SwingU, SwingV}) {
        const btVector3 axis = own.getBasis().getColumn(slot - SwingU);
        Activate(slot, axis, true, tilt.dot(axis)).spring = rules.swingLocked ? nullptr : &rules.swingDrive;
    }
}

void JointConstraint::DescribeAnchors(const btVector3& gap) {
    // The axes turn with the arms, so the last impulse is put together as a vector before `hold`
    // overwrites the rows, then split along the new axes. An impulse of (3, 4) becomes 4 and -3
    // when u is (0, 1).
    btVector3 lastImpulse(0.0f, 0.0f, 0.0f);
    for (const Slot slot : {AnchorU, AnchorV, AnchorZ}) lastImpulse += _rows[slot].axis * _rows[slot].impulse;
    const auto hold = [&](Slot slot, const btVector3& axis) {
        Activate(slot, axis, false, gap.dot(axis)).impulse = lastImpulse.dot(axis);
    };

    const btVector3 u = PrincipalAxis();
    hold(AnchorU, u);
    hold(AnchorV, {-u.y(), u.x(), 0.0f});
    if (CanLeavePlane(m_rbA) || CanLeavePlane(m_rbB)) hold(AnchorZ, {0.0f, 0.0f, 1.0f});
}

// Rows along this axis and across it do not disturb each other, so the solver settles a joint in one pass however
// long its lever arms are.
btVector3 JointConstraint::PrincipalAxis() const {
    const float own = m_rbA.getInvInertiaTensorWorld()[2][2];
    const float other = m_rbB.getInvInertiaTensorWorld()[2][2];
    const btVector3 squares = _arm * _arm * own + _connectedArm * _connectedArm * other;
    const float half = 0.5f * (squares.x() - squares.y());
    const float mixed = _arm.x() * _arm.y() * own + _connectedArm.x() * _connectedArm.y() * other;
    // An eigenvector of the arms' summed products, weighted by inverse inertia. Giving the root
    // the sign of `half` keeps the two from cancelling. A single arm (3, 4) of weight 1 gives half
    // -3.5, mixed 12 and root 12.5, so (-16, 12), square to the arm. A zero result means that no
    // direction stands out, and x will do.
    const btVector3 axis(half + std::copysign(std::sqrt(half * half + mixed * mixed), half), mixed, 0.0f);
    return axis.fuzzyZero() ? btVector3(1.0f, 0.0f, 0.0f) : axis.normalized();
}

void JointConstraint::DescribeTether(const btVector3& gap) {
    const float distance = gap.length();
    // For a range of 2 to 5, a distance of 6 gives 1 and pulls together, while 1 gives -1 and
    // pushes apart. Inside the range there is no row, but a tether of one fixed length keeps its
    // row even at zero stretch, so its damper still acts.
    const float stretch = distance - std::min(std::max(distance, rules.minDistance), rules.maxDistance);
    if (distance < SIMD_EPSILON || (stretch == 0.0f && rules.minDistance < rules.maxDistance)) return;
    Activate(Tether, gap / distance, false, stretch).spring = &rules.tether;
}

void JointConstraint::getInfo2(btConstraintInfo2* info) {
    const float step = 1.0f / info->fps;
    for (int n = 0; n < _activeCount; ++n) {
        const Row& row = _rows[_activeRows[n]];
        const int at = n * info->rowskip;
        if (row.isAngular) {
            Store(row.axis, info->m_J1angularAxis + at);
            Store(-row.axis, info->m_J2angularAxis + at);
        } else {
            Store(row.axis, info->m_J1linearAxis + at);
            Store(-row.axis, info->m_J2linearAxis + at);
            Store(_arm.cross(row.axis), info->m_J1angularAxis + at);
            Store(-_connectedArm.cross(row.axis), info->m_J2angularAxis + at);
        }

        if (const JointDrive* spring = row.spring) {
            // Spring and damper are taken as they will be at the end of the sub-step, which keeps
            // stiff ones from overshooting. Spring 100, damper 10 and step 0.01 give a resistance
            // of 11, so an error of 0.5 asks for a speed of 50 / 11, about 4.5.
            const float resistance = spring->positionDamper + step * spring->positionSpring;
            info->m_constraintError[at] =
                (spring->positionSpring * row.error + spring->positionDamper * row.speed) / resistance;
            info->cfm[at] = 1.0f / (step * resistance);
            info->m_lowerLimit[at] = -spring->maximumForce * step;
            info->m_upperLimit[at] = spring->maximumForce * step;
        } else if (row.error * static_cast<float>(row.side) < 0.0f) {
            info->m_constraintError[at] = row.error / step;  // short of the limit: may close in on it, no further
        } else {
            info->m_constraintError[at] =
                std::clamp(kErrorCorrection * row.error / step, -kMaxCorrectionSpeed, kMaxCorrectionSpeed);
        }
        // A limit only pushes back into the range, so its impulse may have one sign only.
        if (row.side > 0) info->m_lowerLimit[at] = 0.0f;
        if (row.side < 0) info->m_upperLimit[at] = 0.0f;
    }
}

}  // namespace engine::bullet
