#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

#include "engine/physics3d/JointRules.h"

namespace engine::bullet {

/// Describes every kind of joint to Bullet's solver as rows.
///
/// Bullet's own joints do not suit bodies that are locked into a plane and turned half round: they spend rows on
/// axes that cannot move, read their angles from Euler angles, and have springs that either sag or shake.
class JointConstraint final : public btTypedConstraint {
public:
    /// The joint's place on a body, relative to its centre of mass: z is the axis, x the direction of zero twist.
    using Frame = btTransform;

    JointConstraint(btRigidBody& body, btRigidBody& connected);

    JointRules rules;
    Frame frame = Frame::getIdentity();
    Frame connectedFrame = Frame::getIdentity();

    /// Radians by which the body is turned about the axis, relative to the connected body.
    float Twist() const;
    /// From the body's anchor to the connected body's.
    btVector3 Gap() const;
    /// What the joint did to the body in the last sub-step.
    btVector3 LinearImpulse() const;
    btVector3 AngularImpulse() const;

    /// The impulse of the n-th row handed to the solver: its result, and its first guess for the next sub-step.
    float& RowImpulse(int n) { return _rows[_activeRows[n]].impulse; }
    void ForgetImpulses();

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0.0f; }

private:
    enum Slot { TwistDrive, SwingU, SwingV, Tether, TwistLimit, AnchorU, AnchorV, AnchorZ, SlotCount };

    /// Asks that the relative speed along `axis` removes `error`, rigidly or through a spring.
    struct Row {
        btVector3 axis{0.0f, 0.0f, 0.0f};
        bool isAngular = false;
        float error = 0.0f;
        float speed = 0.0f;
        const JointDrive* spring = nullptr;
        int side = 0;  // +1 or -1 for a row that can only push that way
        float impulse = 0.0f;
    };

    Row& Activate(Slot slot, const btVector3& axis, bool isAngular, float error);
    void DescribeTwist(const btTransform& own, const btTransform& other);
    void DescribeSwing(const btTransform& own, const btTransform& other);
    void DescribeAnchors(const btVector3& gap);
    btVector3 PrincipalAxis() const;
    void DescribeTether(const btVector3& gap);
    btVector3 SumImpulses(bool angular) const;

    std::array<Row, SlotCount> _rows;
    std::array<Slot, SlotCount> _activeRows{};
    int _activeCount = 0;
    btVector3 _arm{0.0f, 0.0f, 0.0f};
    btVector3 _connectedArm{0.0f, 0.0f, 0.0f};
};

}  // namespace engine::bullet
