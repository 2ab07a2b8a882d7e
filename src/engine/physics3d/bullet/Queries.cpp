/*
 * Answers ray, shape and overlap queries against the fixtures of the physics world. Each query
 * builds a box around all it could reach and hands Search() a test; Search() syncs the world, runs
 * the test on the fixtures in that box and sorts the answers by distance. Casts measure distance
 * along the motion, overlaps from the centre of the volume. The sorted answers are then turned
 * into hits or colliders for the caller.
 */
#include "engine/physics3d/bullet/Queries.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <tuple>

#include "engine/physics3d/bullet/Body.h"
#include "engine/physics3d/bullet/World.h"

namespace engine::bullet {
namespace {

// Keeps the swept box finite: a cast over an infinite distance is cut to this length, where
// Search() would otherwise refuse its box and find nothing.
constexpr float kLongestCast = 1000.0f;

/// One answer of a query.
struct Found {
    const Fixture* fixture;
    float distance;
    Vec3 point{};
    Vec3 normal{};
};

/// Asks `test(fixture, placed)` about every fixture of the layers in the box, and sorts what it finds into `all`.
template <class Test>
void Search(const Box& box, LayerMask layers, const Test& test, std::vector<Found>& all) {
    all.clear();
    // An endless or NaN box gives an empty answer before the world is touched.
    if (!IsFinite(FromBullet(box.max - box.min))) return;
    World& world = World::Get();
    // Transforms written since the last step reach the fixtures only here, so it has to come
    // before the walk.
    world.Sync();
    world.Dynamics().ForEachFixtureIn(box, layers, [&](const Fixture& fixture, const PlacedShape& placed) {
        if (const std::optional<Found> found = test(fixture, placed)) all.push_back(*found);
    });
    // Ties are common, as every fixture around the centre of an overlap query is at distance 0.
    // The id settles them, so that the order does not hang on how the walk came across them.
    std::ranges::sort(all, {}, [](const Found& found) { return std::tuple(found.distance, found.fixture->Id()); });
}

template <class Test>
std::vector<Found> Search(const Box& box, LayerMask layers, const Test& test) {
    std::vector<Found> all;
    Search(box, layers, test, all);
    return all;
}

std::vector<RaycastHit> AsHits(const std::vector<Found>& all) {
    std::vector<RaycastHit> hits;
    hits.reserve(all.size());
    for (const auto& [fixture, distance, point, normal] : all) {
        // A fixture without a body still gives a hit, with a null body.
        Rigidbody* body = fixture->GetBody() != nullptr ? &fixture->GetBody()->Owner() : nullptr;
        hits.push_back({fixture->GetCollider(), body, point, normal, distance});
    }
    return hits;
}

float DistanceTo(const Fixture& fixture, const PlacedShape& placed, const Vec3& point) {
    // The pose only turns and moves, so a distance measured in the fixture's own space is also the
    // distance in the world. A point inside is its own closest point and gives 0.
    const Vec3 local = FromBullet(placed.pose.invXform(ToBullet(point)));
    return glm::distance(local, fixture.Size().ClosestPoint(local));
}

/// Whether a fixture overlaps the volume, and if so how far it is from `center`.
std::optional<Found> OverlapOf(const PlacedShape& volume, const Vec3& center, const Fixture& fixture,
                               const PlacedShape& placed) {
    if (!Overlap(volume, placed)) return std::nullopt;
    return Found{&fixture, DistanceTo(fixture, placed, center)};
}

}  // namespace

std::vector<RaycastHit> CastRay(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers) {
    const float length = std::min(distance, kLongestCast);
    const Vec3 motion = Normalized(direction) * length;
    // A ray without length or direction hits nothing, unlike a shape cast, which still reports
    // what it overlaps at the start.
    if (length <= 0.0f || IsNearZero(motion)) return {};

    const btTransform from = Pose{origin, {}}.ToTransform();
    const btTransform to = Pose{origin + motion, {}}.ToTransform();
    const Box box = Box{from.getOrigin(), from.getOrigin()}.Swept(ToBullet(motion));
    btCollisionObject standIn;  // Bullet reports a hit by naming an object
    return AsHits(Search(box, layers, [&](const Fixture& fixture, const PlacedShape& placed) -> std::optional<Found> {
        // A fixture that holds the origin, or touches it, is passed over, so a ray cast from
        // within a collider does not hit that collider.
        if (DistanceTo(fixture, placed, origin) < 1e-6f) return std::nullopt;
        btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, &standIn, &placed.shape, placed.pose, hit);
        if (hit.hasHit()) {
            // The fraction is a share of the trimmed length: 0.25 of a ray 40 long is a hit at 10.
            return Found{&fixture, hit.m_closestHitFraction * length, FromBullet(hit.m_hitPointWorld),
                         FromBullet(hit.m_hitNormalWorld)};
        }

        // Bullet's ray test loses a ray that begins just off a surface. One that ends inside must have hit.
        if (DistanceTo(fixture, placed, origin + motion) > 0.0f) return std::nullopt;
        // A sphere of no radius is a point, so sweeping it follows the same line as the ray.
        const btSphereShape tip(0.0f);
        const std::optional<Impact> impact = Sweep({tip, from}, ToBullet(motion), placed);
        if (!impact) return std::nullopt;
        return Found{&fixture, impact->fraction * length, origin + motion * impact->fraction,
                     FromBullet(impact->normal)};
    }));
}

std::vector<RaycastHit> CastShape(const ColliderShape& shape, const Pose& pose, const Vec3& direction, float distance,
                                  LayerMask layers) {
    // A negative distance becomes 0, which leaves just the overlap test at the starting pose.
    const float length = Clamp(distance, 0.0f, kLongestCast);
    const Vec3 heading = Normalized(direction);
    const btVector3 motion = ToBullet(heading * length);
    const auto convex = MakeShape(shape);
    const PlacedShape moving{*convex, pose.ToTransform()};
    const Box box = Box::Around(moving).Swept(motion);
    return AsHits(Search(box, layers, [&](const Fixture& fixture, const PlacedShape& placed) -> std::optional<Found> {
        // Already touching at the start, there is no moment of impact to take a point or normal
        // from: the distance is 0, the point stays at zero and the normal faces against the
        // motion.
        if (Overlap(moving, placed)) return Found{&fixture, 0.0f, {}, -heading};
        const std::optional<Impact> impact = Sweep(moving, motion, placed);
        if (!impact) return std::nullopt;
        return Found{&fixture, impact->fraction * length, FromBullet(impact->point), FromBullet(impact->normal)};
    }));
}

std::vector<Collider*> FindOverlaps(const ColliderShape& shape, const Pose& pose, LayerMask layers) {
    const auto convex = MakeShape(shape);
    const PlacedShape volume{*convex, pose.ToTransform()};
    const auto test = [&](const Fixture& fixture, const PlacedShape& placed) {
        // The nearest is the one closest to the centre of the shape, not to its surface.
        return OverlapOf(volume, pose.position, fixture, placed);
    };

    std::vector<Collider*> colliders;
    for (const Found& found : Search(Box::Around(volume), layers, test)) {
        colliders.push_back(&found.fixture->GetCollider());
    }
    return colliders;
}

int FindBoxOverlaps(const Vec3& halfExtents, const Pose& pose, LayerMask layers, std::span<Collider*> found) {
    // One list serves every call, so a call must be done with it before another begins.
    static std::vector<Found> all;  // kept, so that its room is reused
    const btBoxShape box = MakeBox(halfExtents);
    const PlacedShape volume{box, pose.ToTransform()};
    const auto test = [&](const Fixture& fixture, const PlacedShape& placed) {
        return OverlapOf(volume, pose.position, fixture, placed);
    };
    Search(Box::Around(volume), layers, test, all);
    // Cut only after sorting: with five overlaps and room for three, the three nearest are kept
    // and 3 is returned. A full span may therefore mean that there were more.
    const size_t count = std::min(all.size(), found.size());
    for (size_t i = 0; i < count; ++i) found[i] = &all[i].fixture->GetCollider();
    all.clear();  // keeps its room, but no fixture that may be gone by the next query
    return static_cast<int>(count);
}

}  // namespace engine::bullet
