#pragma once

#include <span>
#include <vector>

#include "engine/physics3d/RaycastHit.h"
#include "engine/physics3d/bullet/Geometry.h"
#include "engine/scene/Layers.h"

namespace engine::bullet {

// Each brings the world up to date first and answers nearest first, ties in creation order.

std::vector<RaycastHit> CastRay(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers);
std::vector<RaycastHit> CastShape(const ColliderShape& shape, const Pose& pose, const Vec3& direction, float distance,
                                  LayerMask layers);
std::vector<Collider*> FindOverlaps(const ColliderShape& shape, const Pose& pose, LayerMask layers);
/// Writes the nearest of a box's overlaps into `found` and returns their number. Once warmed up it allocates nothing.
int FindBoxOverlaps(const Vec3& halfExtents, const Pose& pose, LayerMask layers, std::span<Collider*> found);

}  // namespace engine::bullet
