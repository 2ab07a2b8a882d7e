#include "engine/physics3d/bullet/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <algorithm>
#include <numeric>

#include "engine/physics3d/bullet/Body.h"

namespace engine::bullet {
namespace {

const Fixture& FixtureOf(const btCollisionShape* shape) {
    return *static_cast<const Fixture*>(shape->getUserPointer());
}

/// No point of the body is faster.
float TopSpeedOf(const btRigidBody& body) {
    const btBroadphaseProxy& box = *body.getBroadphaseHandle();
    return body.getLinearVelocity().length() +
           body.getAngularVelocity().length() * box.m_aabbMax.distance(box.m_aabbMin);
}

bool PiecesCanTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // Where both bodies have several pieces, Bullet first asks about a piece and the whole of the other body.
    if (a->isCompound() || b->isCompound()) return true;
    return FixtureOf(a).CanTouch(FixtureOf(b));
}

/// Bullet keeps one material for a whole body; this gives a contact its two colliders' own, and notes which they are.
bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*part*/, int /*index*/,
                     const btCollisionObjectWrapper* b, int /*part*/, int /*index*/) {
    const Fixture& first = FixtureOf(a->getCollisionShape());
    const Fixture& second = FixtureOf(b->getCollisionShape());
    const PhysicsMaterial& one = first.GetCollider().Material();
    const PhysicsMaterial& other = second.GetCollider().Material();
    point.m_combinedFriction = std::sqrt(one.friction * other.friction);
    point.m_combinedRestitution = std::max(one.bounciness, other.bounciness);
    point.m_index0 = first.Slot();
    point.m_index1 = second.Slot();
    return true;
}

/// Bullet joins two bodies into one island as soon as their padded boxes meet, so that a heap is solved, put to sleep
/// and held back from tunnelling together with everything merely near it. Here only contacts and joints join bodies.
class ContactIslands final : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int count = 0;
        btCollisionObjectArray& objects = world->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            if (!objects[i]->isStaticOrKinematicObject()) objects[i]->setIslandTag(count++);
            objects[i]->setCompanionId(-1);
            objects[i]->setHitFraction(1.0f);
        }
        initUnionFind(count);
        btPersistentManifold* const* manifolds = dispatcher->getInternalManifoldPointer();
        for (int i = 0, total = dispatcher->getNumManifolds(); i < total; ++i) {
            const btCollisionObject& a = *manifolds[i]->getBody0();
            const btCollisionObject& b = *manifolds[i]->getBody1();
            if (manifolds[i]->getNumContacts() > 0 && a.mergesSimulationIslands() && b.mergesSimulationIslands()) {
                getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
            }
        }
    }
};

/// Gives Bullet's solver the awake islands in batches of at least the solver's batch size, as Bullet's own world
/// does. That one searches through all the joints for each island's; among a hundred ragdolls, each an island of its
/// own, the search cost more than the solving. Here the joints come sorted by island, and a binary search finds them.
class IslandBatches final : public btSimulationIslandManager::IslandCallback {
public:
    /// `islands` holds the island of each of the sorted `joints`.
    IslandBatches(btConstraintSolver& solver, btContactSolverInfo& info, btDispatcher& dispatcher,
                  const std::vector<int>& islands, btTypedConstraint** joints)
        : _solver(solver), _info(info), _dispatcher(dispatcher), _islands(islands), _joints(joints) {}

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int island) override {
        if (island < 0) {  // islands are not being split: this is all of it
            _solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, _joints, static_cast<int>(_islands.size()),
                               _info, nullptr, &_dispatcher);
            return;
        }
        const auto [first, last] = std::ranges::equal_range(_islands, island);
        _bodies.insert(_bodies.end(), bodies, bodies + bodyCount);
        _manifolds.insert(_manifolds.end(), manifolds, manifolds + manifoldCount);
        btTypedConstraint** const from = _joints + (first - _islands.begin());
        _batchJoints.insert(_batchJoints.end(), from, from + (last - first));
        if (std::ssize(_batchJoints) + std::ssize(_manifolds) > _info.m_minimumSolverBatchSize) Solve();
    }

    /// Solves what the batch holds, even if that is nothing: Bullet's solver is also what lets forces act.
    void Solve() {
        _solver.solveGroup(_bodies.data(), static_cast<int>(_bodies.size()), _manifolds.data(),
                           static_cast<int>(_manifolds.size()), _batchJoints.data(),
                           static_cast<int>(_batchJoints.size()), _info, nullptr, &_dispatcher);
        _bodies.clear();
        _manifolds.clear();
        _batchJoints.clear();
    }

private:
    btConstraintSolver& _solver;
    btContactSolverInfo& _info;
    btDispatcher& _dispatcher;
    const std::vector<int>& _islands;
    btTypedConstraint** _joints;
    std::vector<btCollisionObject*> _bodies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _batchJoints;
};

int IslandOf(const btTypedConstraint& joint) {
    const int first = joint.getRigidBodyA().getIslandTag();
    return first >= 0 ? first : joint.getRigidBodyB().getIslandTag();
}

}  // namespace

DynamicsWorld::DynamicsWorld(btCollisionDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                             btConstraintSolver& solver, btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Bullet has made its own manager; the world frees this one in its place, as its own.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(ContactIslands), 16)) ContactIslands;
    gContactAddedCallback = DescribeContact;
    gCompoundChildShapePairCallback = PiecesCanTouch;
    gCompoundCompoundChildShapePairCallback = PiecesCanTouch;
    gDeactivationTime = 1.0f;

    setGravity({0.0f, -9.81f, 0.0f});
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_linearSlop = 0.002f;
    info.m_splitImpulsePenetrationThreshold = -0.02f;  // deeper overlaps come apart without gaining speed
    info.m_restitutionVelocityThreshold = 1.0f;
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    // The joints grouped by island, as the batches below take them, and within an island the newest first. A count
    // of each island's joints gives where its group ends, so this takes a pass over the joints and one over the
    // islands, where Bullet's own sort compares them all. A joint between two bodies that are not simulated has no
    // island (-1) and comes first.
    const int count = m_constraints.size();
    _islandOfJoint.resize(count);
    int last = -1;
    for (int i = 0; i < count; ++i) {
        _islandOfJoint[i] = std::max(IslandOf(*m_constraints[i]), -1);
        last = std::max(last, _islandOfJoint[i]);
    }
    _islandStarts.assign(last + 3, 0);
    for (const int island : _islandOfJoint) ++_islandStarts[island + 2];
    std::partial_sum(_islandStarts.begin(), _islandStarts.end(), _islandStarts.begin());
    m_sortedConstraints.resize(count);
    _jointIslands.resize(count);
    for (int i = 0; i < count; ++i) {
        const int place = --_islandStarts[_islandOfJoint[i] + 2];
        m_sortedConstraints[place] = m_constraints[i];
        _jointIslands[place] = _islandOfJoint[i];
    }

    btTypedConstraint** const joints = m_sortedConstraints.size() > 0 ? &m_sortedConstraints[0] : nullptr;
    IslandBatches batches(*m_constraintSolver, info, *getDispatcher(), _jointIslands, joints);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &batches);
    batches.Solve();
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

void DynamicsWorld::integrateTransforms(btScalar length) {
    _islandShares.assign(getNumCollisionObjects(), 1.0f);
    _unseenMotion = 0.0f;
    _fast.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const auto& body = static_cast<const Body&>(*m_nonStaticRigidBodies[i]);
        if (!body.isActive()) continue;
        _unseenMotion = std::max(_unseenMotion, TopSpeedOf(body) * length);
        const float depth = body.SafeDepth();
        if (!body.isKinematicObject() && (body.getLinearVelocity() * length).length2() > depth * depth) {
            _fast.push_back(&body);
        }
    }

    // The search needs the furthest unseen motion of all, so it waits for the pass above.
    for (const Body* body : _fast) {
        float& share = _islandShares[body->getIslandTag()];
        for (const Fixture* piece : body->Solids()) share = std::min(share, FreeShare(*piece, length));
    }

    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        auto& body = static_cast<Body&>(*m_nonStaticRigidBodies[i]);
        if (!body.isActive()) continue;
        btTransform next;
        body.predictIntegratedTransform(body.isKinematicObject() ? length : length * _islandShares[body.getIslandTag()],
                                        next);
        body.proceedToTransform(next);
        if (_limitSpeed) body.LimitSpeed();
    }
}

float DynamicsWorld::FreeShare(const Fixture& piece, float length) {
    const float safeDepth = piece.SafeDepth();
    const btVector3 motion = piece.GetBody()->getLinearVelocity() * length;
    if (motion.length2() <= safeDepth * safeDepth) return 1.0f;

    float share = 1.0f;
    const PlacedShape moving = piece.Placed();
    ForEachFixtureIn(Box::Around(moving).Swept(motion), piece.Touches(),
                     [&](const Fixture& other, const PlacedShape& obstacle) {
                         if (other.IsTrigger() || !piece.CanTouch(other)) return;
                         const btVector3 relative =
                             other.GetBody() ? motion - other.GetBody()->getLinearVelocity() * length : motion;
                         if (relative.length2() <= safeDepth * safeDepth) return;
                         const std::optional<Impact> impact = Sweep(moving, relative, obstacle);
                         const float approach = impact ? -relative.dot(impact->normal) : 0.0f;
                         if (approach > safeDepth)
                             share = std::min(share, impact->fraction + 0.5f * safeDepth / approach);
                     });
    return share;
}

}  // namespace engine::bullet
