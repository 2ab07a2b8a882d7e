#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/System.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

namespace bullet {
class World;
}

/// The 3D simulation and the questions one can ask of it.
///
/// Queries see triggers too, and answer nearest first with ties in creation order. Directions need not be unit
/// vectors. A ray ignores a collider that it starts in; a sweep reports it at distance 0 with the origin as its point.
class Physics3D : public System<Physics3D> {
public:
    Physics3D();
    ~Physics3D();

    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);

    /// The solver runs the sum of the two counts in each sub-step. Counts outside 1..255 are refused.
    static int SolverIterations() { return Get()._solverIterations; }
    static int SolverVelocityIterations() { return Get()._solverVelocityIterations; }
    static void SetSolverIterations(int count);
    static void SetSolverVelocityIterations(int count);

    /// Holds for contacts and triggers, for as long as both colliders exist, enabled or not.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Does so for every pair of the colliders.
    static void IgnoreCollisions(const std::vector<Collider*>& colliders);

    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance = kInfinity,
                                             LayerMask layers = kDefaultQueryLayers);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float distance = kInfinity,
                                              LayerMask layers = kDefaultQueryLayers);
    /// The two points are the middles of the capsule's round ends; equal points give a sphere.
    static std::vector<RaycastHit> CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                  const Vec3& direction, float distance,
                                                  LayerMask layers = kDefaultQueryLayers);
    static std::vector<RaycastHit> BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                              const Quat& rotation, float distance,
                                              LayerMask layers = kDefaultQueryLayers);

    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                LayerMask layers = kDefaultQueryLayers);
    static std::vector<Collider*> OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                                 LayerMask layers = kDefaultQueryLayers);
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {},
                                             LayerMask layers = kDefaultQueryLayers);
    /// The nearest of what `OverlapBox` finds, as many as `results` holds; returns how many it wrote there. Meant to be
    /// asked often: it allocates nothing.
    static int OverlapBoxNonAlloc(const Vec3& center, const Vec3& halfExtents, std::span<Collider*> results,
                                  const Quat& rotation = {}, LayerMask layers = kDefaultQueryLayers);

    /// All the real time spent inside Bullet's step so far, for the benchmark.
    static double SecondsInBullet();

    // What the frame loop drives the physics with.
    /// Puts the simulated poses back into the transforms; first thing in every step.
    void RestorePoses();
    /// Simulates, then reports triggers, contacts and broken joints.
    void Step(float length);
    /// Shows the bodies that far between their last two poses; after a frame's steps.
    void Interpolate(float fraction);

private:
    friend class bullet::World;

    static constexpr int kMaxIterations = 255;

    void SetIterations(int& setting, int count);
    void ApplyIterations();

    int _solverIterations = 9;
    int _solverVelocityIterations = 1;
    std::unique_ptr<bullet::World> _world;
};

}  // namespace engine
