#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/System.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace box2d {
class World;
}

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
};

/// The 2D simulation and the questions one can ask of it.
///
/// Queries see triggers too, and answer nearest first with ties in creation order. Directions need not be unit
/// vectors. A ray reports a collider that it starts in, at distance 0, so one without a direction asks about a point.
class Physics2D : public System<Physics2D> {
public:
    Physics2D();
    ~Physics2D();

    /// Holds for contacts and triggers, for as long as both colliders exist, enabled or not.
    static void IgnoreCollision(Collider2D& a, Collider2D& b);
    /// Does so for every pair of the colliders.
    static void IgnoreCollisions(const std::vector<Collider2D*>& colliders);

    static std::optional<RaycastHit2D> Raycast(const Vec2& origin, const Vec2& direction, float distance = kInfinity,
                                               LayerMask layers = kDefaultQueryLayers);
    /// Writes the nearest hits into `buffer`, without allocating, and returns the part of it that was filled.
    static std::span<RaycastHit2D> RaycastInto(std::span<RaycastHit2D> buffer, const Vec2& origin,
                                               const Vec2& direction, float distance = kInfinity,
                                               LayerMask layers = kDefaultQueryLayers);
    static std::vector<Collider2D*> OverlapCircle(const Vec2& center, float radius,
                                                  LayerMask layers = kDefaultQueryLayers);

    /// All the real time spent inside Box2D's step so far, for the benchmark.
    static double SecondsInBox2D();

    // What the frame loop drives the physics with.
    /// Puts the simulated poses back into the transforms; first thing in every step.
    void RestorePoses() { Interpolate(1.0f); }
    /// Simulates, then reports triggers and contacts.
    void Step(float length);
    /// Shows the bodies that far between their last two poses; after a frame's steps.
    void Interpolate(float fraction);

private:
    friend class box2d::World;

    std::unique_ptr<box2d::World> _world;
};

}  // namespace engine
