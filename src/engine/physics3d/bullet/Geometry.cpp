/*
 * Builds Bullet shapes from collider shapes, and finds whether two placed shapes overlap and where
 * a moving one first strikes another. Both queries take convex shapes, and the axis-aligned boxes
 * serve as a cheaper test ahead of them.
 */
#include "engine/physics3d/bullet/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::bullet {
namespace {

constexpr float kBoxRounding = 0.02f;
constexpr float kTouchDepth = 0.001f;

}  // namespace

bool Pose::IsNear(const Pose& other) const {
    constexpr float kTolerance = 1e-4f;
    // The vector part of the turn is as long as the sine of half its angle. Leaving out w makes q
    // and -q, which are one rotation, compare as near.
    const Quat turn = rotation * glm::conjugate(other.rotation);
    return SqrLength(position - other.position) + SqrLength(Vec3(turn.x, turn.y, turn.z)) < kTolerance * kTolerance;
}

btBoxShape MakeBox(const Vec3& halfExtents) {
    btBoxShape box(ToBullet(halfExtents));
    // Half extents of 0.04 get a margin of 0.01, those of 1 get 0.02; Bullet's box keeps its outer
    // size either way.
    box.setMargin(std::min(kBoxRounding, 0.25f * std::min({halfExtents.x, halfExtents.y, halfExtents.z})));
    return box;
}

std::unique_ptr<btConvexInternalShape> MakeShape(const ColliderShape& shape) {
    const Vec3& core = shape.core;
    if (shape.radius <= 0.0f) return std::make_unique<btBoxShape>(MakeBox(core));
    // Bullet takes the distance between the cap centres: radius 0.5 and core 1 give 2, or 3 from
    // end to end.
    if (core.x > 0.0f) return std::make_unique<btCapsuleShapeX>(shape.radius, 2.0f * core.x);
    if (core.y > 0.0f) return std::make_unique<btCapsuleShape>(shape.radius, 2.0f * core.y);
    return std::make_unique<btSphereShape>(shape.radius);
}

Box Box::Around(const PlacedShape& placed) {
    Box box;
    placed.shape.getAabb(placed.pose, box.min, box.max);
    return box;
}

Box Box::Swept(const btVector3& motion) const {
    Box box = *this;
    box.min.setMin(min + motion);
    box.max.setMax(max + motion);
    return box;
}

bool Box::Meets(const Box& other) const {
    return TestAabbAgainstAabb2(min, max, other.min, other.max);
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    btGjkEpaSolver2::sResults cores{};
    // GJK measures the cores without their margins and gives no distance once they meet. Otherwise
    // the margins count: two spheres of radius 0.5 overlap when their centres are closer than
    // 0.999.
    if (!btGjkEpaSolver2::Distance(&a.shape, a.pose, &b.shape, b.pose, btVector3(1.0f, 0.0f, 0.0f), cores)) return true;
    return cores.distance < a.shape.getMargin() + b.shape.getMargin() - kTouchDepth;
}

std::optional<Impact> Sweep(const PlacedShape& moving, const btVector3& motion, const PlacedShape& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btContinuousConvexCollision cast(&moving.shape, &obstacle.shape, &simplex, &penetration);
    // Neither shape turns and the obstacle stays put, so for two moving shapes the caller passes
    // their relative motion.
    const btTransform end(moving.pose.getBasis(), moving.pose.getOrigin() + motion);
    btConvexCast::CastResult result;
    if (!cast.calcTimeOfImpact(moving.pose, end, obstacle.pose, obstacle.pose, result)) return std::nullopt;
    return Impact{result.m_fraction, result.m_hitPoint, result.m_normal};
}

}  // namespace engine::bullet
