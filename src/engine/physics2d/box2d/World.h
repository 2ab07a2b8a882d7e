#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/box2d/ContactReporter.h"

namespace engine::box2d {

class Body;
class Link;

/// The Box2D world and the bodies, colliders and joints that are enabled in it.
class World final : private b2ContactFilter, private b2DestructionListener {
public:
    static World& Get() { return *Physics2D::Get()._world; }

    World();

    b2World& Simulation() { return _simulation; }
    /// What joints to the world are tied to.
    b2Body& Ground() { return *_ground; }
    double SecondsInBox2D() const { return _secondsInBox2D; }
    /// True while the simulated poses are being written into the transforms.
    bool IsShowing() const { return _showing; }

    void Add(Body& body);
    void Add(Fixture& fixture) { _fixtures.push_back(&fixture); }
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Remove(Fixture& fixture) { std::erase(_fixtures, &fixture); }
    void Remove(Link& link) { std::erase(_links, &link); }
    void HierarchyChanged() { _sorted = false; }

    void Step(float length);
    void Show(float fraction);

    /// One hit for each collider, nearest first. Good until the next query.
    const std::vector<RaycastHit2D>& Raycast(const Vec2& origin, const Vec2& direction, float distance,
                                             LayerMask layers);
    const std::vector<RaycastHit2D>& OverlapCircle(const Vec2& center, float radius, LayerMask layers);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* piece) override;

    void Sync();
    void Simulate(float length);
    void AddHit(const RaycastHit2D& hit, LayerMask layers);

    ContactReporter _reporter;
    b2World _simulation;
    b2Body* _ground = nullptr;
    std::vector<Body*> _bodies;  // parents first, once sorted
    std::vector<Fixture*> _fixtures;
    std::vector<Link*> _links;
    std::vector<RaycastHit2D> _hits;
    double _secondsInBox2D = 0.0;
    bool _sorted = true;
    bool _showing = false;
};

/// Wakes whatever touches the body, which is about to move or change under it.
void WakeNeighbours(b2Body& body);

/// Calls `visit` with every fixture that overlaps the shape.
template <class Visit>
void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose, const Visit& visit) {
    const auto test = [&](b2Fixture* piece) {
        if (b2TestOverlap(&shape, 0, piece->GetShape(), 0, pose, piece->GetBody()->GetTransform())) visit(piece);
    };
    using Test = decltype(test);
    struct Query final : b2QueryCallback {
        explicit Query(Test& call) : call(call) {}
        bool ReportFixture(b2Fixture* piece) override {
            call(piece);
            return true;
        }
        Test& call;
    } query(test);
    b2AABB bounds{};
    shape.ComputeAABB(&bounds, pose, 0);
    world.QueryAABB(&query, bounds);
}

}  // namespace engine::box2d
