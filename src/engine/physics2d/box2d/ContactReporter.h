#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "engine/physics2d/PhysicsListeners2D.h"
#include "engine/physics2d/box2d/Fixture.h"

namespace engine::box2d {

/// Gathers a step's contacts and overlaps, and tells the listeners once the step is over, in creation order.
class ContactReporter final : public b2ContactListener {
public:
    void ReportTriggers(const b2World& world, std::span<Fixture* const> fixtures);
    void ReportContacts();

private:
    using PairId = std::pair<uint64_t, uint64_t>;

    struct Pair {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
    };

    /// Two colliders in contact, as the first sees it.
    struct Touch {
        Pair colliders;
        int pieces = 0;  // how many pairs of their pieces touch
        bool reported = false;
        bool stepped = false;
        Vec2 impulse;
        Vec2 relativeVelocity;
        std::array<ContactPoint2D, b2_maxManifoldPoints> points;
        size_t pointCount = 0;
    };

    using Overlaps = std::map<PairId, Pair>;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static PairId IdOf(Fixture& a, Fixture& b);
    static Pair PairOf(Fixture& a, Fixture& b);
    static void FindOverlaps(const b2World& world, Fixture& trigger, Overlaps& overlaps);
    static void ReportMissing(const Overlaps& from, const Overlaps& in,
                              void (ITriggerListener2D::*callback)(Collider2D&));
    static void Report(const Touch& touch);
    Touch& TouchOf(b2Contact* contact);

    std::map<PairId, Touch> _touches;
    Overlaps _overlaps;
};

}  // namespace engine::box2d
