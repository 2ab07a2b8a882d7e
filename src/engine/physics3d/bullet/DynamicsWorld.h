#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "engine/physics3d/bullet/Fixture.h"

namespace engine::bullet {

/// Bullet's world, stepped from outside, in which nothing tunnels.
///
/// Bullet's own continuous detection skips compound shapes and stops one limb of a ragdoll while the rest flies on.
/// Here a body that is about to pass into something moves only until it has just sunk in, and so does its whole
/// island. No speed is lost, so the next sub-step finds an ordinary contact with its full impulse.
class Body;

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btCollisionDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                  btCollisionConfiguration& configuration);

    /// `limitSpeed` holds the bodies within their top speeds at the end, ready for the next sub-step.
    void SubStep(float length, bool limitSpeed) {
        _limitSpeed = limitSpeed;
        internalSingleStepSimulation(length);
    }

    /// Calls `visit` for every Bullet object whose box, as the broadphase last saw it, meets `box`.
    template <class Visit>
    void ForEachObjectIn(const Box& box, const Visit& visit) {
        ForEachProxyIn(box, [&](const btBroadphaseProxy& proxy) {
            visit(*static_cast<btCollisionObject*>(proxy.m_clientObject));
        });
    }

    /// Calls `visit(fixture, placed)` for every fixture on `layers` whose box meets `box`.
    template <class Visit>
    void ForEachFixtureIn(const Box& box, LayerMask layers, const Visit& visit) {
        const btVector3 slack(_unseenMotion, _unseenMotion, _unseenMotion);
        ForEachProxyIn({box.min - slack, box.max + slack}, [&](const btBroadphaseProxy& proxy) {
            if ((LayersOf(proxy) & layers).IsEmpty()) return;
            for (const Fixture* fixture : FixturesOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject))) {
                if (!fixture->IsOn(layers)) continue;
                const PlacedShape placed = fixture->Placed();
                if (box.Meets(Box::Around(placed))) visit(*fixture, placed);
            }
        });
    }

private:
    template <class Visit>
    void ForEachProxyIn(const Box& box, const Visit& visit) {
        struct Visitor : btBroadphaseAabbCallback {
            explicit Visitor(const Visit& visit) : visit(visit) {}
            bool process(const btBroadphaseProxy* proxy) override {
                visit(*proxy);
                return true;
            }
            const Visit& visit;
        } visitor(visit);
        getBroadphase()->aabbTest(box.min, box.max, visitor);
    }

    void createPredictiveContacts(btScalar /*length*/) override {}
    void solveConstraints(btContactSolverInfo& info) override;
    void integrateTransforms(btScalar length) override;

    /// The share of the sub-step for which this piece of a body may move.
    float FreeShare(const Fixture& piece, float length);

    std::vector<int> _islandOfJoint;  // in the order of Bullet's joints
    std::vector<int> _islandStarts;   // where each island's joints go among the sorted ones, while they are sorted
    std::vector<int> _jointIslands;   // of each joint, in the order of the sorted joints
    std::vector<float> _islandShares;
    std::vector<const Body*> _fast;  // those that may pass into something this sub-step
    bool _limitSpeed = false;
    float _unseenMotion = 0.0f;  // the furthest that any point has moved since the broadphase last looked
};

}  // namespace engine::bullet
