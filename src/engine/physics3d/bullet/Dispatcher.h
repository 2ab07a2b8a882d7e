#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine::bullet {

/// Bullet's dispatcher, choosing which of the broadphase's pairs are worth a narrow phase.
///
/// The broadphase pairs boxes that it has padded, and in a heap most of those pairs are apart. Two spheres or capsules
/// that are clearly apart are spared the narrow phase, and their manifolds are freed, so that neither the solver nor
/// the contact reports walk over them.
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration);

private:
    /// Walks the pairs in order, fetching what the pairs a little ahead will need: in a large heap the pairs' boxes,
    /// bodies and shapes are spread over more memory than the cache holds, and waiting for each in turn costs more
    /// than testing them.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
};

}  // namespace engine::bullet
