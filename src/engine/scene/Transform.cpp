/*
 * Stores each pose relative to the parent's and works out the world pose only when it is read. A
 * local write marks the transform and those below it stale and tells observers on the way, unless
 * an observer promises to write the transform again. Setters for world position and rotation
 * convert through the parent's world pose and then take that same local path. `MoveOrigin` goes
 * its own way, so that the children stay put.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// An axis that is squashed flat has no inverse and is left as it is.
Vec3 Unscaled(const Vec3& v, const Vec3& scale) {
    return {scale.x != 0.0f ? v.x / scale.x : v.x, scale.y != 0.0f ? v.y / scale.y : v.y,
            scale.z != 0.0f ? v.z / scale.z : v.z};
}

}  // namespace

Vec3 Transform::Pose::Undo(const Vec3& point) const {
    // Reverses `Apply` from the last step to the first: with position 10, scale 2 and no turn, 14
    // goes back to 2.
    return Unscaled(glm::conjugate(rotation) * (point - position), scale);
}

// Under a negative scale a child's turn is seen in a mirror.
Quat Transform::Pose::Mirror(const Quat& turn) const {
    const float x = scale.x < 0.0f ? -1.0f : 1.0f;
    const float y = scale.y < 0.0f ? -1.0f : 1.0f;
    const float z = scale.z < 0.0f ? -1.0f : 1.0f;
    // Each part takes the signs of the other two axes: a negative x scale flips y and z and leaves
    // x. Mirroring twice gives the turn back, so one method serves both directions.
    return {turn.w, turn.x * y * z, turn.y * x * z, turn.z * x * y};
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    _owner.SetParent(parent != nullptr ? &parent->_owner : nullptr, keepWorldPose);
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation) {
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Error("A pose that is not finite was refused for {}.", _owner.Path());
        return;
    }
    _local.position = position;
    _local.rotation = rotation;
    Invalidate(*this);
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (!IsFinite(scale)) {
        Log::Error("A scale that is not finite was refused for {}.", _owner.Path());
        return;
    }
    _local.scale = scale;
    Invalidate(*this);
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(ParentWorld().Undo(position));
}

void Transform::SetRotation(const Quat& rotation) {
    // Without normalizing, rounding errors would build up over repeated writes.
    SetLocalRotation(glm::normalize(ParentWorld().ToLocal(rotation)));
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    const Pose& parent = ParentWorld();
    SetLocalPose(parent.Undo(position), glm::normalize(parent.ToLocal(rotation)));
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::MoveOrigin(const Vec3& position) {
    if (!IsFinite(position) || position == Position()) return;
    // Brings the children's cached world poses up to date before the origin moves, as the loop
    // below reads them directly to find the new local positions.
    for (const auto& child : _owner._children) child->_transform.World();
    _local.position = ParentWorld().Undo(position);
    // `Invalidate` would mark the children stale and tell their observers, so only this pose is
    // refreshed.
    Refresh();
    for (const auto& child : _owner._children) {
        child->_transform._local.position = _world.Undo(child->_transform._world.position);
    }
    Notify(*this);
}

const Transform::Pose& Transform::ParentWorld() const {
    static const Pose kOrigin;
    return _owner._parent != nullptr ? _owner._parent->_transform.World() : kOrigin;
}

void Transform::Refresh() const {
    // A stale parent refreshes itself here first, so the recursion climbs until it meets a pose
    // that is up to date.
    const Pose& parent = ParentWorld();
    _world = {parent.Apply(_local.position), parent.rotation * parent.Mirror(_local.rotation),
              parent.scale * _local.scale};
    _stale = false;
}

void Transform::Invalidate(const Transform& source) {
    // The mark is set before observers are told, so one that reads the pose gets the new one.
    _stale = true;
    // After this return the children keep their old cached poses until the observer's own write
    // comes through here and marks them.
    if (Notify(source)) return;
    for (const auto& child : _owner._children) child->_transform.Invalidate(source);
}

bool Transform::Notify(const Transform& source) const {
    bool rewritten = false;
    for (TransformObserver* observer : _observers) {
        if (observer == nullptr) return rewritten;  // the rest are empty too
        // The call comes first in the `||`, so a true answer from one observer does not keep the
        // next from being told.
        rewritten = observer->OnTransformChanged(source) || rewritten;
    }
    for (TransformObserver* observer : _moreObservers) rewritten = observer->OnTransformChanged(source) || rewritten;
    return rewritten;
}

void Transform::AddObserver(TransformObserver& observer) {
    if (const auto free = std::ranges::find(_observers, nullptr); free != _observers.end()) {
        *free = &observer;
    } else {
        _moreObservers.push_back(&observer);
    }
}

void Transform::RemoveObserver(TransformObserver& observer) {
    // Refilling from the start leaves no gap, which `Notify` relies on when it stops at the first
    // empty slot. With A, B and C observing, removing A moves B and C into the two slots and
    // empties the list.
    std::vector<TransformObserver*> all;
    for (TransformObserver* each : _observers) {
        if (each != nullptr && each != &observer) all.push_back(each);
    }
    for (TransformObserver* each : _moreObservers) {
        if (each != &observer) all.push_back(each);
    }
    _observers = {};
    _moreObservers.clear();
    for (TransformObserver* each : all) AddObserver(*each);
}

void Transform::RestoreWorld(const Pose& world) {
    // The scale is written without notice because `SetPose` then marks the pose stale and tells
    // the observers.
    _local.scale = Unscaled(world.scale, ParentWorld().scale);
    SetPose(world.position, world.rotation);
}

}  // namespace engine
