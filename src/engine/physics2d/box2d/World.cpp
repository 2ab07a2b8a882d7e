/*
 * Runs the Box2D simulation for the registered bodies, fixtures and links, and answers ray and
 * circle queries. A step syncs these objects, simulates, writes the poses out and then reports
 * triggers and contacts. Queries sync first as well, so they need no step in between, and gather
 * their results in one shared list that the next query clears. Box2D calls back into the world to
 * filter pairs and to announce joints and fixtures that it frees with a body.
 */
#include "engine/physics2d/box2d/World.h"

#include <algorithm>
#include <chrono>

#include "engine/physics2d/box2d/Body.h"
#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/Link.h"

namespace engine::box2d {
namespace {

constexpr float kGravity = -9.81f;
// Enough for stone to rest on glass without creeping.
constexpr int kVelocityIterations = 24;
constexpr int kPositionIterations = 8;
constexpr float kLongestRay = 1000.0f;
/// Box2D finds no overlap with a shape that has no size at all.
constexpr float kPointRadius = 1e-4f;

/// Passes on every hit of a ray.
template <class Call>
struct RayListener final : b2RayCastCallback {
    explicit RayListener(Call call) : call(call) {}

    float ReportFixture(b2Fixture* piece, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        call(Fixture::Of(piece).Owner(), FromBox2D(point), FromBox2D(normal), fraction);
        // Returning 1 leaves the ray at full length, so hits behind the nearest one are reported
        // too, in no set order.
        return 1.0f;
    }

    Call call;
};

b2CircleShape CircleAt(const Vec2& center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = std::max(radius, kPointRadius);
    return circle;
}

}  // namespace

void WakeNeighbours(b2Body& body) {
    // Box2D also lists pairs whose bounding boxes overlap without touching, so those bodies wake
    // too.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) edge->other->SetAwake(true);
}

World::World() : _simulation({0.0f, kGravity}) {
    const b2BodyDef atOrigin;
    _ground = _simulation.CreateBody(&atOrigin);
    _simulation.SetContactFilter(this);
    _simulation.SetContactListener(&_reporter);
    _simulation.SetDestructionListener(this);
}

void World::Add(Body& body) {
    _bodies.push_back(&body);
    _sorted = false;
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D makes no contact for a refused pair, so sensors do not show up among its contacts;
    // `Step` has triggers reported separately.
    return !a->IsSensor() && !b->IsSensor() && Fixture::Of(a).Meets(Fixture::Of(b));
}

void World::SayGoodbye(b2Joint* joint) {
    // The link must forget its joints here, or a later `Disconnect` would destroy them a second
    // time.
    Link::Of(joint).BodyDestroyed();
}

void World::SayGoodbye(b2Fixture* piece) {
    Fixture::Of(piece).BodyDestroyed();
}

void World::Sync() {
    for (Fixture* fixture : _fixtures) fixture->Sync();
    for (Body* body : _bodies) body->Sync();
}

void World::Step(float length) {
    if (!_bodies.empty()) Simulate(length);
    // Also runs when there are no bodies and nothing was simulated, so that the reports see the
    // current state.
    Sync();
    _reporter.ReportTriggers(_simulation, _fixtures);
    _reporter.ReportContacts();
}

void World::Simulate(float length) {
    Sync();
    // Links come after the bodies, since a first fit is taken from the bodies' poses in Box2D.
    for (Link* link : _links) link->Sync();
    for (Body* body : _bodies) body->BeforeStep(length);
    const auto start = std::chrono::steady_clock::now();
    _simulation.Step(length, kVelocityIterations, kPositionIterations);
    _secondsInBox2D += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (Body* body : _bodies) body->AfterStep();
    Show(1.0f);
}

void World::Show(float fraction) {
    // Parents must be shown before their children: moving a parent afterwards would carry along a
    // child that is already in place. Adding a body or changing the hierarchy calls for a new
    // sort, while removing one keeps the order.
    if (!std::exchange(_sorted, true)) std::ranges::sort(_bodies, {}, &Body::Depth);
    for (Body* body : _bodies) body->Sync();
    _showing = true;
    for (Body* body : _bodies) body->Show(fraction);
    _showing = false;
}

const std::vector<RaycastHit2D>& World::Raycast(const Vec2& origin, const Vec2& direction, float distance,
                                                LayerMask layers) {
    _hits.clear();
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance)) return _hits;
    Sync();
    const Vec2 heading = Normalized(direction);
    // Box2D's ray misses a shape that it starts inside, so those are found by overlap and count as
    // hits at distance 0, facing back along the ray.
    ForEachOverlap(_simulation, CircleAt(origin, 0.0f), {b2Vec2_zero, b2Rot(0.0f)},
                   [&](b2Fixture* piece) { AddHit({Fixture::Of(piece).Owner(), origin, -heading, 0.0f}, layers); });

    // An infinite distance is cut to 1000, and a hit at fraction 0.01 is then 10 away.
    const float length = Clamp(distance, 0.0f, kLongestRay);
    const Vec2 end = origin + heading * length;
    RayListener listener([&](Collider2D& collider, const Vec2& point, const Vec2& normal, float fraction) {
        AddHit({collider, point, normal, fraction * length}, layers);
    });
    // Box2D does not accept a ray without length; at distance 0 the overlaps are the whole answer.
    if (!IsNearZero(end - origin)) _simulation.RayCast(&listener, ToBox2D(origin), ToBox2D(end));
    return _hits;
}

const std::vector<RaycastHit2D>& World::OverlapCircle(const Vec2& center, float radius, LayerMask layers) {
    _hits.clear();
    if (!IsFinite(center) || !std::isfinite(radius)) return _hits;
    Sync();
    ForEachOverlap(_simulation, CircleAt(center, radius), {b2Vec2_zero, b2Rot(0.0f)}, [&](b2Fixture* piece) {
        Collider2D& collider = Fixture::Of(piece).Owner();
        const Vec2 point = collider.ClosestPoint(center);
        AddHit({collider, point, Normalized(center - point), glm::distance(center, point)}, layers);
    });
    return _hits;
}

void World::AddHit(const RaycastHit2D& hit, LayerMask layers) {
    if (!layers.Contains(hit.collider->Layer())) return;
    const auto earlier = std::ranges::find(_hits, hit.collider, &RaycastHit2D::collider);
    if (earlier != _hits.end()) {
        // A collider cut into several pieces can arrive more than once. With hits at 5 and then 3,
        // the 5 is replaced; in the other order it is dropped.
        if (earlier->distance <= hit.distance) return;
        _hits.erase(earlier);
    }
    // Equal distances are ordered by id, so the result does not depend on the order in which Box2D
    // finds the fixtures.
    const auto rank = [](const RaycastHit2D& h) { return std::pair(h.distance, Fixture::Of(*h.collider).Id()); };
    _hits.insert(std::ranges::upper_bound(_hits, rank(hit), {}, rank), hit);
}

}  // namespace engine::box2d
