#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::bullet {

/// Bullet's tree of boxes, pairing only what may collide. It leaves out the tree's gradual rebalancing, which goes by
/// addresses and would make two runs of the same input differ.
class Broadphase final : public btDbvtBroadphase, private btOverlapFilterCallback {
public:
    Broadphase();

private:
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::bullet
