/*
 * Turns Bullet's contact manifolds into enter and stay calls for both colliders of a pair. Gather
 * runs after sub-steps and merges what it finds into one Touch per pair, adding up impulses.
 * Report then runs once to end the step: it forgets pairs that were not seen, notifies the
 * listeners and advances _step, the stamp by which a Touch knows whether it was met in this step.
 */
#include "engine/physics3d/bullet/ContactReporter.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/bullet/Body.h"
#include "engine/scene/Notify.h"

namespace engine::bullet {
namespace {

/// Bullet also keeps points that are merely close.
bool IsPressing(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The impulse catches points that pushed during the step but have parted since.
        if (point.getDistance() <= 0.0f || point.getAppliedImpulse() > 0.0f) return true;
    }
    return false;
}

bool IsAsleep(const btPersistentManifold& manifold) {
    return !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
}

Vec3 VelocityBeforeStep(const Fixture& fixture) {
    return fixture.GetBody() != nullptr ? FromBullet(fixture.GetBody()->VelocityBeforeStep()) : Vec3();
}

Rigidbody* RigidbodyOf(const Fixture& fixture) {
    return fixture.GetBody() != nullptr ? &fixture.GetBody()->Owner() : nullptr;
}

}  // namespace

void ContactReporter::Gather(btDispatcher& dispatcher, bool isLastSubStep) {
    btPersistentManifold* const* manifolds = dispatcher.getInternalManifoldPointer();
    for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
        if (manifolds[i]->getNumContacts() > 0 && (isLastSubStep || !IsAsleep(*manifolds[i]))) Gather(*manifolds[i]);
    }
}

void ContactReporter::Gather(const btPersistentManifold& manifold) {
    // The first point's indices serve as slots in the two bodies' lists of solids and stand for
    // the whole manifold.
    const Fixture* older = FixturesOf(*manifold.getBody0())[manifold.getContactPoint(0).m_index0];
    const Fixture* younger = FixturesOf(*manifold.getBody1())[manifold.getContactPoint(0).m_index1];
    // Bullet's normal points towards its first body. The sign turns it towards the older collider
    // whichever way round Bullet holds the pair.
    const float sign = older->Id() < younger->Id() ? 1.0f : -1.0f;
    if (sign < 0.0f) std::swap(older, younger);

    // Ids 2 and 5 give 2 * 2^32 + 5 in either order.
    const uint64_t key = uint64_t{older->Id()} << 32U | younger->Id();
    auto found = _touches.find(key);
    if (found == _touches.end()) {
        // Pressing is needed to start a touch but not to keep it, so a pair that parts by a hair
        // does not enter again.
        if (!IsPressing(manifold)) return;
        found = _touches.emplace(key, Touch{.key = key}).first;
    }

    Touch& touch = found->second;
    // The first sighting in a step resets the sums. Later ones add to them, so impulses of 2 and 3
    // along one normal make 5, while the points are those gathered last.
    if (std::exchange(touch.lastStep, _step) != _step) {
        // The map does not move its elements when it grows, so these pointers hold until the entry
        // is erased.
        _current.push_back(&touch);
        touch.colliders = {&older->GetCollider(), &younger->GetCollider()};
        touch.bodies = {RigidbodyOf(*older), RigidbodyOf(*younger)};
        touch.impulse = {};
        touch.relativeVelocity = VelocityBeforeStep(*younger) - VelocityBeforeStep(*older);
    }
    touch.isAsleep = IsAsleep(manifold);
    if (touch.isAsleep && !touch.isNew) return;

    touch.pointCount = std::min(manifold.getNumContacts(), kMaxPoints);
    for (int i = 0; i < touch.pointCount; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * sign;
        touch.points[i] = {FromBullet(point.getPositionWorldOnB()), normal};
        touch.impulse += normal * point.getAppliedImpulse();
    }
}

void ContactReporter::Report() {
    for (const Touch* touch : _previous) {
        // The key is copied because the original dies with the entry being erased.
        if (touch->lastStep != _step) _touches.erase(uint64_t{touch->key});
    }
    // Nothing is freed before the end of the frame, so the colliders outlive whatever the listeners do.
    for (Touch* touch : _current) {
        if (touch->isAsleep && !touch->isNew) continue;
        ReportSide(*touch, 0);
        // Both sides share the points, so the normals are flipped in place between the two calls.
        for (ContactPoint& point : touch->points) point.normal = -point.normal;
        ReportSide(*touch, 1);
        touch->isNew = false;
    }
    _previous.swap(_current);
    _current.clear();
    ++_step;
}

void ContactReporter::ReportSide(const Touch& touch, int side) {
    // Velocities are the other's minus one's own: with the older at 3 and the younger at -1, the
    // older is told -4 and the younger 4.
    const float sign = side == 0 ? 1.0f : -1.0f;
    const Collision collision{.collider = touch.colliders[1 - side],
                              .rigidbody = touch.bodies[1 - side],
                              .ownCollider = touch.colliders[side],
                              .impulse = touch.impulse * sign,
                              .relativeVelocity = touch.relativeVelocity * sign,
                              .contacts = std::span(touch.points.data(), touch.pointCount)};
    Notify<ICollisionListener>(*touch.colliders[side], touch.bodies[side], [&](ICollisionListener& listener) {
        touch.isNew ? listener.OnCollisionEnter(collision) : listener.OnCollisionStay(collision);
    });
}

}  // namespace engine::bullet
