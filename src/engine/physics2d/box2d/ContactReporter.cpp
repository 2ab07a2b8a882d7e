/*
 * Gathers Box2D's contact callbacks by pair of colliders and calls the listeners later, since
 * Box2D's world is locked during a step. A collider can have several pieces, so many Box2D
 * contacts may feed one Touch, whose values are kept as the collider with the lower id sees them.
 * ReportContacts() turns the touches of the step into enter and stay calls and drops the pairs
 * that have parted. ReportTriggers() instead queries the overlaps afresh and compares them with
 * those of its last run.
 */
#include "engine/physics2d/box2d/ContactReporter.h"

#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/World.h"
#include "engine/scene/Notify.h"

namespace engine::box2d {
namespace {

/// 1 if Box2D's first fixture is the pair's first collider, else -1.
float SideOf(b2Contact* contact) {
    return Fixture::Of(contact->GetFixtureA()).Id() < Fixture::Of(contact->GetFixtureB()).Id() ? 1.0f : -1.0f;
}

}  // namespace

ContactReporter::PairId ContactReporter::IdOf(Fixture& a, Fixture& b) {
    // Box2D may name the two in either order. Sorted, 7 and 3 give the key {3, 7} both ways.
    return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id())};
}

ContactReporter::Pair ContactReporter::PairOf(Fixture& a, Fixture& b) {
    return a.Id() < b.Id() ? Pair{a.Owner(), b.Owner()} : Pair{b.Owner(), a.Owner()};
}

ContactReporter::Touch& ContactReporter::TouchOf(b2Contact* contact) {
    return _touches[IdOf(Fixture::Of(contact->GetFixtureA()), Fixture::Of(contact->GetFixtureB()))];
}

void ContactReporter::BeginContact(b2Contact* contact) {
    Touch& touch = TouchOf(contact);
    touch.colliders = PairOf(Fixture::Of(contact->GetFixtureA()), Fixture::Of(contact->GetFixtureB()));
    // If two pieces of a concave polygon touch the same box, this is 2, and the pair has parted
    // only once both have ended.
    ++touch.pieces;
}

void ContactReporter::EndContact(b2Contact* contact) {
    // The entry stays, even at zero, until ReportContacts(). A pair that parts and meets again
    // before then goes on as the same contact.
    --TouchOf(contact).pieces;
}

void ContactReporter::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    Touch& touch = TouchOf(contact);
    // The first contact of the pair in a step supplies the velocity, points and normals; later
    // ones only add impulses. Box2D calls this before it solves the contacts, so the velocity is
    // that before the impact.
    if (std::exchange(touch.stepped, true)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const float side = SideOf(contact);
    const auto velocity = [&](const b2Fixture* piece) {
        return FromBox2D(piece->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    };
    // The second collider's velocity as seen from the first; the side corrects for Box2D's order.
    touch.relativeVelocity = side * (velocity(contact->GetFixtureB()) - velocity(contact->GetFixtureA()));
    touch.impulse = {};
    touch.pointCount = contact->GetManifold()->pointCount;
    for (size_t i = 0; i < touch.pointCount; ++i) {
        // Box2D's normal points from fixture A to fixture B. With this sign it points towards the
        // first collider, whichever of the two that is.
        touch.points.at(i) = {FromBox2D(manifold.points[i]), -side * FromBox2D(manifold.normal)};
    }
}

void ContactReporter::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    Touch& touch = TouchOf(contact);
    // Adds to what earlier pieces gave, starting from the zero set in PreSolve().
    for (int i = 0; i < impulse->count; ++i) touch.impulse += impulse->normalImpulses[i] * touch.points[0].normal;
}

// Listeners may end contacts, but none begins outside the step, so the map stays as it is.
void ContactReporter::ReportContacts() {
    for (auto& [id, touch] : _touches) {
        // Box2D calls PreSolve() neither for sensors nor for pairs asleep, so these are passed
        // over.
        if (!std::exchange(touch.stepped, false)) continue;
        Report(touch);
        // Set after the call, because Report() reads it to tell an enter from a stay.
        touch.reported = true;
    }
    // Erased only now, so that a contact that was solved and then ended is still reported.
    std::erase_if(_touches, [](const auto& entry) { return entry.second.pieces == 0; });
}

void ContactReporter::Report(const Touch& touch) {
    const auto callback =
        touch.reported ? &ICollisionListener2D::OnCollisionStay2D : &ICollisionListener2D::OnCollisionEnter2D;
    const auto tell = [&](Collider2D& own, Collider2D& other, float side) {
        // Each side gets its own copy, as turning the normals round for one must not change them
        // for the other.
        auto points = touch.points;
        for (ContactPoint2D& point : points) point.normal *= side;
        const Collision2D collision{.collider = &other,
                                    .rigidbody = other.AttachedRigidbody(),
                                    .ownCollider = &own,
                                    .impulse = side * touch.impulse,
                                    .relativeVelocity = side * touch.relativeVelocity,
                                    .contacts = {points.data(), touch.pointCount}};
        Notify<ICollisionListener2D>(own, own.AttachedRigidbody(),
                                     [&](ICollisionListener2D& listener) { (listener.*callback)(collision); });
    };
    tell(*touch.colliders.first, *touch.colliders.second, 1.0f);
    tell(*touch.colliders.second, *touch.colliders.first, -1.0f);
}

// Box2D's own sensors see only dynamic bodies.
void ContactReporter::ReportTriggers(const b2World& world, std::span<Fixture* const> fixtures) {
    Overlaps before;
    before.swap(_overlaps);
    for (Fixture* fixture : fixtures) {
        if (fixture->Owner().IsTrigger()) FindOverlaps(world, *fixture, _overlaps);
    }
    // If {1, 2} and {1, 3} overlapped before and {1, 3} and {1, 4} do now, {1, 2} exits, {1, 4}
    // enters and {1, 3} is silent. Both sets are complete before the first listener is called.
    ReportMissing(before, _overlaps, &ITriggerListener2D::OnTriggerExit2D);
    ReportMissing(_overlaps, before, &ITriggerListener2D::OnTriggerEnter2D);
}

void ContactReporter::FindOverlaps(const b2World& world, Fixture& trigger, Overlaps& overlaps) {
    for (b2Fixture* own : trigger.Pieces()) {
        const b2Body& body = *own->GetBody();
        // The pieces share one body, so the others need no look either.
        if (!body.IsEnabled()) return;
        ForEachOverlap(world, *own->GetShape(), body.GetTransform(), [&](b2Fixture* piece) {
            Fixture& other = Fixture::Of(piece);
            if (piece->GetBody() != &body && trigger.Meets(other)) {
                // A pair found again, through another piece or from the other side when both are
                // triggers, is not added twice.
                overlaps.emplace(IdOf(trigger, other), PairOf(trigger, other));
            }
        });
    }
}

void ContactReporter::ReportMissing(const Overlaps& from, const Overlaps& in,
                                    void (ITriggerListener2D::*callback)(Collider2D&)) {
    const auto tell = [&](Collider2D& own, Collider2D& other) {
        Notify<ITriggerListener2D>(own, own.AttachedRigidbody(),
                                   [&](ITriggerListener2D& listener) { (listener.*callback)(other); });
    };
    for (const auto& [id, pair] : from) {
        // Checked pair by pair during the calls, since an earlier listener may have destroyed a
        // collider.
        if (in.contains(id) || !pair.first || !pair.second) continue;
        tell(*pair.first, *pair.second);
        tell(*pair.second, *pair.first);
    }
}

}  // namespace engine::box2d
