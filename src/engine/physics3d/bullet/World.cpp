#include "engine/physics3d/bullet/World.h"

#include <chrono>
#include <map>

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/bullet/Body.h"
#include "engine/physics3d/bullet/Link.h"
#include "engine/scene/Notify.h"
#include "engine/scene/Scene.h"

namespace engine::bullet {
namespace {

constexpr int kSubSteps = 2;
constexpr float kTornGap = 0.05f;  // the solver closes a narrower gap without a jolt

int DepthOf(const Body* body) {
    int depth = 0;
    for (const GameObject* object = &body->Owner().GetGameObject(); object != nullptr; object = object->Parent())
        ++depth;
    return depth;
}

}  // namespace

void World::Add(Body& body) {
    _bodies.push_back(&body);
    _bodiesSorted = false;
    _linksWaiting = true;  // joints wait for their bodies
    _dynamics.addRigidBody(&body);
    NoteLayers(body, {});  // until its shape is built
}

void World::Remove(Body& body) {
    std::erase(_bodies, &body);
    std::ranges::replace(_bodiesToSync, &body, nullptr);
    body._syncRequested = false;
    _dynamics.removeRigidBody(&body);
}

void World::Add(Link& link) {
    _links.push_back(&link);
    _linksWaiting = true;
}

void World::Remove(Fixture& fixture) {
    std::erase(_fixtures, &fixture);
    std::ranges::replace(_fixturesToSync, &fixture, nullptr);
    fixture._syncRequested = false;
}

void World::RequestSync(Fixture& fixture) {
    if (!std::exchange(fixture._syncRequested, true)) _fixturesToSync.push_back(&fixture);
}

void World::RequestSync(Body& body) {
    if (!std::exchange(body._syncRequested, true)) _bodiesToSync.push_back(&body);
}

// A crowd's step writes to a few of its transforms, and a walk through all the bodies would cost more than that.
void World::Sync() {
    if (!_bodiesSorted) SortBodies();
    // A fixture may ask for another while it is synced; that one is taken in the same pass.
    for (size_t i = 0; i < _fixturesToSync.size(); ++i) {
        if (Fixture* fixture = _fixturesToSync[i]) {
            fixture->_syncRequested = false;
            fixture->Sync();
        }
    }
    _fixturesToSync.clear();
    if (std::exchange(_linksWaiting, false)) {
        for (Link* link : _links) _linksWaiting = !link->Sync() || _linksWaiting;
    }

    _bodiesSyncing.swap(_bodiesToSync);  // one that asks meanwhile waits for the next sync
    std::erase(_bodiesSyncing, nullptr);
    std::ranges::sort(_bodiesSyncing, {}, &Body::_rank);  // those above first, as in the step
    std::vector<Body*> teleported;
    for (Body* body : _bodiesSyncing) {
        body->_syncRequested = false;
        if (!body->Sync() || body->Links().empty()) continue;
        teleported.insert(body->IsDynamic() ? teleported.end() : teleported.begin(), body);
    }
    _bodiesSyncing.clear();
    if (!teleported.empty()) CloseJoints(teleported);
}

void World::SortBodies() {
    std::multimap<int, Body*> byDepth;
    for (Body* body : _bodies) byDepth.emplace(DepthOf(body), body);
    _bodies.clear();
    for (const auto& [depth, body] : byDepth) {
        body->_rank = static_cast<int>(_bodies.size());
        _bodies.push_back(body);
    }
    _bodiesSorted = true;
}

// Left to the solver, a joint torn open by a teleport would close with a violent jerk. Instead the dynamic bodies
// that hang on the first teleported one (a kinematic one if there is any) are put where its joints want them, and so on
// outward.
void World::CloseJoints(const std::vector<Body*>& teleported) {
    std::vector<Body*> settled;
    const auto isSettled = [&](const Body* body) { return std::ranges::find(settled, body) != settled.end(); };
    bool shifted = false;
    for (Body* start : teleported) {
        if (isSettled(start)) continue;
        settled.push_back(start);
        for (size_t i = settled.size() - 1; i < settled.size(); ++i) {
            for (const Link* link : settled[i]->Links()) {
                Body* next = link->OtherEnd(*settled[i]);
                if (next == nullptr || !next->IsDynamic() || isSettled(next)) continue;
                settled.push_back(next);
                const btVector3 gap = link->GapFrom(*next);
                if (gap.length() < kTornGap) continue;
                next->Shift(gap);
                shifted = true;
            }
        }
    }
    if (shifted) WritePoses(1.0f);
}

void World::ShowPoses(float fraction) {
    Sync();
    WritePoses(fraction);
}

void World::WritePoses(float fraction, void (Body::*before)()) {
    if (!_bodiesSorted) SortBodies();  // a body is shown after those above it
    _showingPoses = true;
    for (Body* body : _bodies) {
        if (before != nullptr) (body->*before)();
        body->Show(fraction);
    }
    _showingPoses = false;
}

void World::Step(float length) {
    Sync();
    _subStepLength = length / kSubSteps;
    // Each pass over the bodies costs a walk through memory, so what can be done in one pass is.
    for (Body* body : _bodies) {
        body->BeginStep(length);
        body->LimitSpeed();  // before the first sub-step; Bullet's own pass does it after the others
    }
    _dynamics.applyGravity();
    for (int i = 0; i < kSubSteps; ++i) SubStep(i + 1 == kSubSteps);
    _dynamics.clearForces();
    WritePoses(1.0f, &Body::EndStep);

    Sync();
    _triggers.Report(_fixtures, _dynamics);
    _contacts.Report();
    ReportBrokenJoints();
}

void World::SubStep(bool isLast) {
    const auto start = std::chrono::steady_clock::now();
    _dynamics.SubStep(_subStepLength, !isLast);
    _secondsInBullet += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _contacts.Gather(_dispatcher, isLast);
    BreakOverloadedJoints();
}

void World::BreakOverloadedJoints() {
    for (Link* link : _links) {
        if (link->IsOverloaded()) _broken.push_back({link->Owner(), link->Break()});
    }
}

void World::ReportBrokenJoints() {
    for (const BrokenJoint& broken : std::exchange(_broken, {})) {
        broken.joint->SetEnabled(false);
        Destroy(*broken.joint);
        Notify<IJointBreakListener>(broken.joint->GetGameObject(),
                                    [&](IJointBreakListener& listener) { listener.OnJointBreak(broken.force); });
    }
}

void World::SetGravity(const Vec3& gravity) {
    if (ToBullet(gravity) == _dynamics.getGravity()) return;
    _dynamics.setGravity(ToBullet(gravity));
    for (Body* body : _bodies) body->ApplySettings();
}

void World::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    _dynamics.ForEachObjectIn({proxy.m_aabbMin, proxy.m_aabbMax},
                              [](const btCollisionObject& near) { near.activate(); });
}

void World::NoteMoved(btCollisionObject& object) {
    WakeAround(object);
    _dynamics.updateSingleAabb(&object);
    WakeAround(object);
}

}  // namespace engine::bullet
