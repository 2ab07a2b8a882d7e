/*
 * Runs Bullet's narrow phase over the overlapping pairs, skipping those that cannot touch. A pair
 * must first pass a test of its boxes and then, if both shapes are spheres or capsules, an exact
 * distance test; what is left goes to Bullet's default callback. A pair that fails gives up its
 * collision algorithm and the contacts kept with it. The loop also prefetches memory for the pairs
 * to come, since boxes, bodies and shapes are reached through a chain of pointers.
 */
#include "engine/physics3d/bullet/Dispatcher.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace engine::bullet {
namespace {

/// A sphere or capsule as the points within `radius` of the segment from `start` to `end`.
struct Rounded {
    btVector3 start;
    btVector3 end;
    float radius = 0.0f;
};

std::optional<Rounded> RoundedOf(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        // A sphere is a segment of no length.
        return Rounded{pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
    }
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // Bullet's half height leaves out the round caps, so the ends are the centres of the caps.
        const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        return Rounded{pose.getOrigin() - half, pose.getOrigin() + half, capsule.getRadius()};
    }
    // Other shapes, compounds included, get no distance test and go on to Bullet.
    return std::nullopt;
}

/// The squared distance between the closest points of two segments.
float SquaredDistance(const Rounded& one, const Rounded& other) {
    const btVector3 d1 = one.end - one.start;
    const btVector3 d2 = other.end - other.start;
    const btVector3 r = one.start - other.start;
    const float a = d1.length2();
    const float e = d2.length2();
    const float f = d2.dot(r);
    // Squared lengths up to this count as a single point, which keeps the divisions below away
    // from 0.
    constexpr float kPoint = 1e-8f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kPoint && e <= kPoint) return r.length2();
    if (a <= kPoint) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = d1.dot(r);
        if (e <= kPoint) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = d1.dot(d2);
            const float denominator = a * e - b * b;
            // s is the place along the first segment and t along the second, both from 0 to 1. For
            // parallel segments the denominator vanishes, so s starts at 0 and the steps below
            // settle the rest.
            s = denominator > kPoint ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is held at the end, and s is found again for that end.
            // For (0, 0, 0) to (4, 0, 0) and (6, 3, 0) to (6, 1, 0), t = 1.5 becomes 1, s is held
            // at 1, and the squared distance is 4 + 1 = 5.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return (one.start + d1 * s - (other.start + d2 * t)).length2();
}

/// True for two spheres or capsules too far apart for Bullet to keep even a contact that is merely close.
bool AreClearlyApart(const btCollisionObject& a, const btCollisionObject& b) {
    constexpr float kClearance = 0.05f;  // more than the distance at which Bullet drops a contact point
    const std::optional<Rounded> one = RoundedOf(a);
    if (!one) return false;
    const std::optional<Rounded> other = RoundedOf(b);
    if (!other) return false;
    // Two radii of 0.5 reach 1.05, so the pair is skipped above a squared distance of 1.1025.
    const float reach = one->radius + other->radius + kClearance;
    return SquaredDistance(*one, *other) > reach * reach;
}

void CollideIfNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    // The tree's boxes can be wider than these, so a listed pair need not overlap here.
    if (TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax) &&
        !AreClearlyApart(*static_cast<const btCollisionObject*>(a.m_clientObject),
                         *static_cast<const btCollisionObject*>(b.m_clientObject))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        // The pair's pointer is already null, so nothing else frees the algorithm again. The
        // default callback creates a new one when the two come near.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

/// The head of a body: its pose, shape and flags, all that the test and Bullet's own checks read.
void FetchHead(const btCollisionObject& object) {
    constexpr std::ptrdiff_t kLine = 64;
    constexpr std::ptrdiff_t kHead = 4 * kLine;
    const auto* start = reinterpret_cast<const char*>(&object);
    // A prefetch is a mere hint and does not fault, even where the range runs past the object.
    for (std::ptrdiff_t offset = 0; offset < kHead; offset += kLine) __builtin_prefetch(start + offset);
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
    // The loop below calls the function directly. This gives the same test to callers that go
    // through Bullet's near callback.
    setNearCallback(CollideIfNear);
}

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                           btDispatcher* /*dispatcher*/) {
    // How far ahead each step of a pair's chain is fetched: its boxes, then its bodies, then their shapes.
    constexpr int kBoxesAhead = 8;
    // Smaller than the distance for boxes because the body's address is read from the proxy, which
    // must have arrived by then. The same holds for shapes and bodies: at i = 0 the boxes of pair
    // 8, the bodies of pair 4 and the shapes of pair 2 are fetched.
    constexpr int kBodiesAhead = 4;
    constexpr int kShapesAhead = 2;
    btBroadphasePair* const all = pairs->getOverlappingPairArrayPtr();
    // Read once, so pairs must not be added or removed during the loop. CollideIfNear changes just
    // a pair's algorithm.
    const int count = pairs->getNumOverlappingPairs();
    for (int i = 0; i < count; ++i) {
        if (i + kBoxesAhead < count) {
            __builtin_prefetch(all[i + kBoxesAhead].m_pProxy0);
            __builtin_prefetch(all[i + kBoxesAhead].m_pProxy1);
        }
        if (i + kBodiesAhead < count) {
            const btBroadphasePair& ahead = all[i + kBodiesAhead];
            FetchHead(ObjectOf(ahead.m_pProxy0));
            FetchHead(ObjectOf(ahead.m_pProxy1));
            if (ahead.m_algorithm != nullptr) __builtin_prefetch(ahead.m_algorithm);
        }
        if (i + kShapesAhead < count) {
            __builtin_prefetch(ObjectOf(all[i + kShapesAhead].m_pProxy0).getCollisionShape());
            __builtin_prefetch(ObjectOf(all[i + kShapesAhead].m_pProxy1).getCollisionShape());
        }
        CollideIfNear(all[i], *this, info);
    }
}

}  // namespace engine::bullet
