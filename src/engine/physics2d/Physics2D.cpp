/*
 * Puts a plain interface before the Box2D world that it owns. The static queries reach that world
 * through `Get` and reshape its list of hits for the caller, while stepping and interpolation go
 * straight to it.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/physics2d/box2d/Fixture.h"
#include "engine/physics2d/box2d/World.h"

namespace engine {

Physics2D::Physics2D() : _world(std::make_unique<box2d::World>()) {}

// Defined where the world's type is complete, as its deletion needs.
Physics2D::~Physics2D() = default;

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b) {
    // Entered on both sides, so either fixture knows of the pair.
    box2d::Fixture::Of(a).Ignore(box2d::Fixture::Of(b));
    box2d::Fixture::Of(b).Ignore(box2d::Fixture::Of(a));
}

void Physics2D::IgnoreCollisions(const std::vector<Collider2D*>& colliders) {
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting past `i` takes each pair once and none with itself: three colliders give 0-1,
        // 0-2 and 1-2. The pointers must not be null.
        for (size_t j = i + 1; j < colliders.size(); ++j) IgnoreCollision(*colliders[i], *colliders[j]);
    }
}

std::optional<RaycastHit2D> Physics2D::Raycast(const Vec2& origin, const Vec2& direction, float distance,
                                               LayerMask layers) {
    const auto& hits = Get()._world->Raycast(origin, direction, distance, layers);
    // Hits come nearest first, so the front one is the answer.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::span<RaycastHit2D> Physics2D::RaycastInto(std::span<RaycastHit2D> buffer, const Vec2& origin,
                                               const Vec2& direction, float distance, LayerMask layers) {
    const auto& hits = Get()._world->Raycast(origin, direction, distance, layers);
    // Six hits and room for four give the nearest four; two hits give a span of two, and the rest
    // of the buffer stays untouched.
    const size_t count = std::min(hits.size(), buffer.size());
    std::copy_n(hits.begin(), count, buffer.begin());
    return buffer.first(count);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(const Vec2& center, float radius, LayerMask layers) {
    std::vector<Collider2D*> colliders;
    // Keeps the order of the hits but only their colliders.
    for (const RaycastHit2D& hit : Get()._world->OverlapCircle(center, radius, layers)) {
        colliders.push_back(hit.collider.Get());
    }
    return colliders;
}

double Physics2D::SecondsInBox2D() {
    return Get()._world->SecondsInBox2D();
}

void Physics2D::Step(float length) {
    _world->Step(length);
}

void Physics2D::Interpolate(float fraction) {
    _world->Show(fraction);
}

}  // namespace engine
