/*
 * Keeps Bullet's overlapping pairs down to bodies that may collide. The filter judges a pair when
 * it forms, and each later pass just drops pairs whose tree boxes have parted, so a change in what
 * may touch needs a new proxy.
 */
#include "engine/physics3d/bullet/Broadphase.h"

#include "engine/physics3d/bullet/Fixture.h"

namespace engine::bullet {

Broadphase::Broadphase() {
    m_paircache->setOverlapFilterCallback(this);
}

// New pairs are found as the boxes move; what is left to do is to drop those that have come apart.
void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    // Removal moves the last pair into the gap. Going backwards, that pair has already been
    // checked.
    for (int i = pairs.size(); i-- > 0;) {
        auto* a = static_cast<btDbvtProxy*>(pairs[i].m_pProxy0);
        auto* b = static_cast<btDbvtProxy*>(pairs[i].m_pProxy1);
        if (!Intersect(a->leaf->volume, b->leaf->volume)) m_paircache->removeOverlappingPair(a, b, dispatcher);
    }
}

bool Broadphase::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
    // One couple of solids that can touch admits the whole pair of bodies.
    for (const Fixture* one : FixturesOf(first)) {
        for (const Fixture* other : FixturesOf(second)) {
            if (!one->IsTrigger() && !other->IsTrigger() && one->CanTouch(*other)) return true;
        }
    }
    return false;
}

}  // namespace engine::bullet
