#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <memory>
#include <optional>

#include "engine/physics3d/ColliderShape.h"

namespace engine::bullet {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct Pose {
    Vec3 position;
    Quat rotation;

    btTransform ToTransform() const { return btTransform(ToBullet(rotation), ToBullet(position)); }
    /// Equal but for the rounding of a trip through a hierarchy of transforms.
    bool IsNear(const Pose& other) const;
    bool operator==(const Pose&) const = default;
};

std::unique_ptr<btConvexInternalShape> MakeShape(const ColliderShape& shape);
/// A box as `MakeShape` makes one, held in place.
btBoxShape MakeBox(const Vec3& halfExtents);

/// A convex shape somewhere in the world.
struct PlacedShape {
    const btConvexInternalShape& shape;
    btTransform pose;
};

/// An axis-aligned box.
struct Box {
    btVector3 min;
    btVector3 max;

    static Box Around(const PlacedShape& placed);
    Box Swept(const btVector3& motion) const;
    bool Meets(const Box& other) const;
};

/// Shapes that merely touch do not overlap.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

struct Impact {
    float fraction;  // of the motion
    btVector3 point;
    btVector3 normal;  // out of the obstacle
};

std::optional<Impact> Sweep(const PlacedShape& moving, const btVector3& motion, const PlacedShape& obstacle);

}  // namespace engine::bullet
