#include "engine/physics3d/bullet/JointSolver.h"

#include <algorithm>

#include "engine/physics3d/bullet/JointConstraint.h"

namespace engine::bullet {
namespace {

constexpr float kWarmStartShare = 0.85f;  // more makes a pile of ragdolls tremble

/// Bullet leaves a joint row's compliance out of its effective mass, which makes soft springs diverge.
void Soften(btSolverConstraint& row) {
    const float scale = 1.0f / (1.0f + row.m_cfm * row.m_jacDiagABInv);
    row.m_rhs *= scale;
    row.m_jacDiagABInv *= scale;
    row.m_cfm *= row.m_jacDiagABInv;
}

}  // namespace

template <class Visit>
void JointSolver::ForEachJointRow(Visit visit) {
    JointConstraint* previous = nullptr;
    int n = 0;
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        auto* joint = static_cast<JointConstraint*>(static_cast<btTypedConstraint*>(row.m_originalContactPoint));
        n = joint == previous ? n + 1 : 0;
        previous = joint;
        visit(row, joint->RowImpulse(n));
    }
}

void JointSolver::convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertJoints(joints, count, info);
    ForEachJointRow([this](btSolverConstraint& row, float impulse) {
        Soften(row);
        WarmStart(row, std::clamp(impulse * kWarmStartShare, row.m_lowerLimit, row.m_upperLimit));
    });
}

void JointSolver::WarmStart(btSolverConstraint& row, float impulse) {
    btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    row.m_appliedImpulse = impulse;
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
}

// Once set up, a joint is nothing but its rows. Bullet's iterations still visit each joint object and both its bodies,
// only to call a step that joints of this kind leave empty; across a large heap that walk costs more than the rows.
btScalar JointSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                                        btPersistentManifold** manifolds, int manifoldCount,
                                                        btTypedConstraint** /*joints*/, int /*jointCount*/,
                                                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, bodyCount, manifolds, manifoldCount, nullptr, 0, info, debugDrawer);
}

btScalar JointSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                    const btContactSolverInfo& info) {
    ForEachJointRow([](const btSolverConstraint& row, float& impulse) { impulse = row.m_appliedImpulse; });
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace engine::bullet
