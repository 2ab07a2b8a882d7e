#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Hears of every change of a transform's world pose. It must stop observing before it is freed.
class TransformObserver {
public:
    /// `source` is the transform that was written: the observed one or an ancestor. Must not change the scene.
    /// True means that the observer will itself write the observed transform before anything below it is read, and
    /// that what lies below need not hear of this change: it hears of that write instead.
    virtual bool OnTransformChanged(const Transform& source) = 0;

protected:
    ~TransformObserver() = default;
};

/// An object's place, turn and size, relative to its parent's. Values that are not finite are refused.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const;

    /// Null moves the object to the top level.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    void SetLocalPosition(const Vec3& position) { SetLocalPose(position, _local.rotation); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose(_local.position, rotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scales of the object and its ancestors, multiplied axis by axis.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Moves this object alone: everything below it stays where it is in the world and hears of no change.
    void MoveOrigin(const Vec3& position);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 TransformPoint(const Vec3& local) const { return World().Apply(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return World().Undo(world); }
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

private:
    friend class GameObject;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.0f};

        Vec3 Apply(const Vec3& point) const { return position + rotation * (scale * point); }
        Vec3 Undo(const Vec3& point) const;
        Quat Mirror(const Quat& turn) const;
        Quat ToLocal(const Quat& turn) const { return Mirror(glm::conjugate(rotation) * turn); }
    };

    const Pose& World() const {
        if (_stale) Refresh();
        return _world;
    }

    const Pose& ParentWorld() const;
    void Refresh() const;
    void Invalidate(const Transform& source);
    void RestoreWorld(const Pose& world);
    /// Tells whether any observer said that it writes this transform again.
    bool Notify(const Transform& source) const;

    GameObject& _owner;
    Pose _local;
    mutable Pose _world;
    mutable bool _stale = true;
    // A body's object has two observers, and most objects none. The first two are kept here, in order, and the
    // rest after them; a cascade through a ragdoll then reads no list from elsewhere.
    std::array<TransformObserver*, 2> _observers{};
    std::vector<TransformObserver*> _moreObservers;
};

}  // namespace engine
