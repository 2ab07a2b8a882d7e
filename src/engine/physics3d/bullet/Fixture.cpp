/*
 * Keeps Bullet's counterpart of a collider in step with it. A change to the collider only marks
 * the fixture stale and asks the world for a sync; `Sync` then leaves what is built alone, moves
 * it, or takes it down with `Detach` and builds it again with `Attach`. A solid collider with an
 * active body becomes a piece of that body, while a trigger or a bodiless one gets a collision
 * object of its own. `Enter` has to come before `Sync`, since attaching needs the world.
 */
#include "engine/physics3d/bullet/Fixture.h"

#include "engine/physics3d/bullet/Body.h"
#include "engine/physics3d/bullet/World.h"
#include "engine/scene/Scene.h"

namespace engine::bullet {
namespace {

uint32_t NextFixtureId() {
    static uint32_t next = 0;
    return next++;
}

bool IsSameSize(const ColliderShape& a, const ColliderShape& b) {
    return IsNearZero(a.core - b.core) && IsNearZero(a.Extents() - b.Extents());
}

}  // namespace

Fixture::Fixture(Collider& collider) : _collider(collider), _id(NextFixtureId()) {}

void Fixture::Enter(World& world) {
    _world = &world;
    world.Add(*this);
    _collider.GetTransform().AddObserver(*this);
    Invalidate();
}

// Detaching comes first, as it needs the world to take out a lone object; only then is `_world`
// let go.
void Fixture::Leave() {
    Detach();
    _collider.GetTransform().RemoveObserver(*this);
    std::exchange(_world, nullptr)->Remove(*this);
}

void Fixture::Invalidate() {
    _stale = true;
    if (_world != nullptr) _world->RequestSync(*this);
}

// While the world is showing poses, a change of transform is ignored for a piece of a body but
// still followed for a lone object.
bool Fixture::OnTransformChanged(const Transform& /*source*/) {
    if (!IsPiece() || !_world->IsShowingPoses()) Invalidate();
    return false;
}

void Fixture::Sync() {
    if (!std::exchange(_stale, false)) return;

    Body* body = FindBody();
    const bool isTrigger = _collider.IsTrigger();
    const LayerMask layer = LayerMask::Of(_collider.Layer());
    const LayerMask touches = Scene::Layers().CollidingWith(_collider.Layer()) & ~_collider.ExcludedLayers();
    const ColliderShape size = _collider.WorldShape();
    const Pose pose = MeasurePose(isTrigger ? nullptr : body);

    if (_shape && body == _body && isTrigger == _isTrigger && layer == _layer && touches == _touches &&
        IsSameSize(size, _size)) {
        // The old `_pose` is kept here, so a slow creep adds up against it and is noticed once it
        // passes the tolerance.
        if (pose.IsNear(_pose)) return;
        if (_alone) {
            _pose = pose;
            MoveAlone();
            return;
        }
    }

    // `Detach` still needs the old `_isTrigger` to decide whether to wake the surroundings. It
    // also clears `_body` and marks the fixture stale, so the assignments have to follow it.
    Detach();
    _body = body;
    _isTrigger = isTrigger;
    _layer = layer;
    _touches = touches;
    _size = size;
    _pose = pose;
    _stale = false;
    Attach();
}

Body* Fixture::FindBody() const {
    Rigidbody* body = _collider.AttachedRigidbody();
    return body != nullptr && body->IsActiveAndEnabled() ? &Body::Of(*body) : nullptr;
}

Pose Fixture::MeasurePose(const Body* relativeTo) const {
    const Transform& transform = _collider.GetTransform();
    if (relativeTo == nullptr) return {_collider.WorldCenter(), transform.Rotation()};

    const Transform& origin = relativeTo->Owner().GetTransform();
    if (&origin == &transform) return {transform.WorldScale() * _collider.Center(), {}};
    // For a body at (10, 0) turned by 90 degrees and a collider centred at (10, 2), the difference
    // (0, 2) turns back into the offset (2, 0).
    const Quat undo = glm::conjugate(origin.Rotation());
    return {undo * (_collider.WorldCenter() - origin.Position()), undo * transform.Rotation()};
}

void Fixture::Attach() {
    _shape = MakeShape(_size);
    _shape->setUserPointer(this);
    if (_body != nullptr) _body->Add(*this);
    if (IsPiece()) return;

    _slot = 0;
    _alone = std::make_unique<btCollisionObject>();
    _alone->setCollisionShape(_shape.get());
    _alone->setWorldTransform(_pose.ToTransform());
    _alone->setUserPointer(&_self);
    _alone->forceActivationState(ISLAND_SLEEPING);
    _world->Dynamics().addCollisionObject(_alone.get());
    // The layers go into the broadphase handle, which exists only once the object has been added.
    NoteLayers(*_alone, _layer);
    if (!_isTrigger) _world->WakeAround(*_alone);
}

void Fixture::MoveAlone() {
    _alone->setWorldTransform(_pose.ToTransform());
    if (_isTrigger) {
        _world->Dynamics().updateSingleAabb(_alone.get());
    } else {
        _world->NoteMoved(*_alone);
    }
}

void Fixture::Detach() {
    if (_alone) {
        if (!_isTrigger) _world->WakeAround(*_alone);
        _world->Dynamics().removeCollisionObject(_alone.get());
        _alone.reset();
    }
    if (_body != nullptr) _body->Remove(*this);
    _body = nullptr;
    _shape.reset();
    Invalidate();
}

void Fixture::Ignore(Fixture& other, bool ignore) {
    // The younger of the two keeps the entry: with ids 3 and 8, fixture 8 stores 3 whichever is
    // asked. `CanTouch` forwards the same way to find it.
    if (other._id > _id) return other.Ignore(*this, ignore);
    if ((std::ranges::find(_ignored, other._id) != _ignored.end()) == ignore) return;
    if (ignore) {
        _ignored.push_back(other._id);
    } else {
        std::erase(_ignored, other._id);
    }
    Detach();  // so that Bullet weighs its pairs afresh
}

bool Fixture::CanTouch(const Fixture& other) const {
    if (other._id > _id) return other.CanTouch(*this);
    if (&other == this || !IsOn(other._touches) || !other.IsOn(_touches)) return false;
    if (std::ranges::find(_ignored, other._id) != _ignored.end()) return false;
    return _body == nullptr || other._body == nullptr || !_body->PassesThrough(*other._body);
}

// Needs an attached fixture, and follows the object's current transform rather than `_pose`.
PlacedShape Fixture::Placed() const {
    return {*_shape, _alone ? _alone->getWorldTransform() : _body->getWorldTransform() * _slotPose};
}

void Fixture::SetSlot(int slot, const btTransform& pose) {
    _slot = slot;
    _slotPose = pose;
}

}  // namespace engine::bullet
