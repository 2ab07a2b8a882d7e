/*
 * Puts a static interface over the one Bullet world that the physics system owns. Queries build a
 * shape and a pose and hand them to the functions in `bullet`, which do the search. The frame loop
 * calls `RestorePoses` and `Step` for each step, then `Interpolate` once its steps are done.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/base/Log.h"
#include "engine/physics3d/bullet/Queries.h"
#include "engine/physics3d/bullet/World.h"

namespace engine {
namespace {

// Describes a capsule as a core along `kRight`, thickened by the radius and then turned into
// place. Points (0, 0, 0) and (0, 4, 0) give a half of (0, 2, 0), so a core of half length 2
// centred on (0, 2, 0). Points that coincide have no direction to turn to, so they keep the
// default rotation.
std::pair<ColliderShape, bullet::Pose> CapsuleBetween(const Vec3& point1, const Vec3& point2, float radius) {
    const Vec3 half = 0.5f * (point2 - point1);
    const Quat turn = IsNearZero(half) ? Quat() : FromToRotation(kRight, half);
    return {{kRight * glm::length(half), radius}, {point1 + half, turn}};
}

}  // namespace

bullet::World& bullet::World::Get() {
    return *Physics3D::Get()._world;
}

// The world must exist before the iterations are applied to it. It starts with 9 + 1 = 10.
Physics3D::Physics3D() : _world(std::make_unique<bullet::World>()) {
    ApplyIterations();
}

Physics3D::~Physics3D() = default;

Vec3 Physics3D::Gravity() {
    return bullet::FromBullet(Get()._world->Dynamics().getGravity());
}

void Physics3D::SetGravity(const Vec3& gravity) {
    if (!IsFinite(gravity)) return Log::Error("A gravity that is not finite was refused.");
    Get()._world->SetGravity(gravity);
}

void Physics3D::SetSolverIterations(int count) {
    Get().SetIterations(Get()._solverIterations, count);
}

void Physics3D::SetSolverVelocityIterations(int count) {
    Get().SetIterations(Get()._solverVelocityIterations, count);
}

// `setting` refers to one of the two count members. A refused count, such as 0 or 256, leaves both
// the member and the solver as they were.
void Physics3D::SetIterations(int& setting, int count) {
    if (count < 1 || count > kMaxIterations) return Log::Warning("A solver iteration count of {} was refused.", count);
    setting = count;
    ApplyIterations();
}

void Physics3D::ApplyIterations() {
    // Bullet's solver takes a single iteration count here, so both settings feed it and a change
    // to either needs the sum anew.
    _world->Dynamics().getSolverInfo().m_numIterations = _solverIterations + _solverVelocityIterations;
}

void Physics3D::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    bullet::Fixture::Of(a).Ignore(bullet::Fixture::Of(b), ignore);
}

void Physics3D::IgnoreCollisions(const std::vector<Collider*>& colliders) {
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting at `i + 1` visits each pair once: four colliders make six pairs. Entries are
        // dereferenced, so none may be null.
        for (size_t j = i + 1; j < colliders.size(); ++j) IgnoreCollision(*colliders[i], *colliders[j]);
    }
}

std::optional<RaycastHit> Physics3D::Raycast(const Vec3& origin, const Vec3& direction, float distance,
                                             LayerMask layers) {
    // Collects every hit and keeps the first, which relies on `CastRay` sorting nearest first.
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, distance, layers);
    return hits.empty() ? std::nullopt : std::optional(std::move(hits.front()));
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Vec3& origin, const Vec3& direction, float distance,
                                              LayerMask layers) {
    return bullet::CastRay(origin, direction, distance, layers);
}

std::vector<RaycastHit> Physics3D::CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                  const Vec3& direction, float distance, LayerMask layers) {
    const auto [shape, pose] = CapsuleBetween(point1, point2, radius);
    return bullet::CastShape(shape, pose, direction, distance, layers);
}

std::vector<RaycastHit> Physics3D::BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                              const Quat& rotation, float distance, LayerMask layers) {
    // Half extents may come in negative, as from a mirrored scale: (-1, 2, 1) is cast as (1, 2,
    // 1).
    return bullet::CastShape({.core = glm::abs(halfExtents)}, {center, rotation}, direction, distance, layers);
}

std::vector<Collider*> Physics3D::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    return bullet::FindOverlaps({.radius = radius}, {center, {}}, layers);
}

std::vector<Collider*> Physics3D::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                             LayerMask layers) {
    return bullet::FindOverlaps({.core = glm::abs(halfExtents)}, {center, rotation}, layers);
}

int Physics3D::OverlapBoxNonAlloc(const Vec3& center, const Vec3& halfExtents, std::span<Collider*> results,
                                  const Quat& rotation, LayerMask layers) {
    return bullet::FindBoxOverlaps(glm::abs(halfExtents), {center, rotation}, layers, results);
}

std::vector<Collider*> Physics3D::OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                                 LayerMask layers) {
    const auto [shape, pose] = CapsuleBetween(point1, point2, radius);
    return bullet::FindOverlaps(shape, pose, layers);
}

double Physics3D::SecondsInBullet() {
    return Get()._world->SecondsInBullet();
}

void Physics3D::RestorePoses() {
    // A fraction of 1 is the latest simulated pose. Transforms still hold the blend from
    // `Interpolate` until this runs.
    _world->ShowPoses(1.0f);
}

void Physics3D::Step(float length) {
    // A length of zero, below zero or NaN fails this test and simulates nothing.
    if (length > 0.0f) _world->Step(length);
}

void Physics3D::Interpolate(float fraction) {
    _world->ShowPoses(fraction);
}

}  // namespace engine
