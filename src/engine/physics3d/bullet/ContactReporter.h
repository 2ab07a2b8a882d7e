#pragma once

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics3d/Collision.h"

class btPersistentManifold;

namespace engine::bullet {

/// Gathers the contacts of a step's sub-steps by pair of colliders and reports them to the `ICollisionListener`s.
class ContactReporter {
public:
    /// Sleeping contacts do not change, so they are looked at only after the last sub-step.
    void Gather(btDispatcher& dispatcher, bool isLastSubStep);
    void Report();

private:
    static constexpr int kMaxPoints = 4;

    /// Two colliders in contact, as the older one sees it.
    struct Touch {
        uint64_t key = 0;
        uint64_t lastStep = 0;
        bool isNew = true;
        bool isAsleep = false;
        std::array<Collider*, 2> colliders{};
        std::array<Rigidbody*, 2> bodies{};
        Vec3 impulse;
        Vec3 relativeVelocity;
        int pointCount = 0;
        std::array<ContactPoint, kMaxPoints> points;
    };

    void Gather(const btPersistentManifold& manifold);
    static void ReportSide(const Touch& touch, int side);

    uint64_t _step = 1;
    std::unordered_map<uint64_t, Touch> _touches;
    std::vector<Touch*> _current;
    std::vector<Touch*> _previous;
};

}  // namespace engine::bullet
