#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine::bullet {

/// Bullet's solver, giving joint rows the two things it gives only to contacts: softness and a warm start.
class JointSolver final : public btSequentialImpulseConstraintSolver {
private:
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** joints, int jointCount,
                                               const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

    void WarmStart(btSolverConstraint& row, float impulse);
    /// Calls `visit(row, impulse)` for each joint row with the impulse its joint keeps for it.
    template <class Visit>
    void ForEachJointRow(Visit visit);
};

}  // namespace engine::bullet
