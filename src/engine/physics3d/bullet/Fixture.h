#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/bullet/Geometry.h"

namespace engine::bullet {

class Body;
class Fixture;
class World;

/// What a Bullet object is made of, in the order of its child shapes. Its user pointer points at this.
using Fixtures = std::vector<Fixture*>;

inline const Fixtures& FixturesOf(const btCollisionObject& object) {
    return *static_cast<const Fixtures*>(object.getUserPointer());
}

/// The layers of an object's fixtures, kept in its broadphase handle's filter group, so that a query can pass over an
/// object of other layers without reading it. Bullet leaves the group to its pair filter, which is our own.
inline void NoteLayers(btCollisionObject& object, LayerMask layers) {
    object.getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(layers.bits);
}

inline LayerMask LayersOf(const btBroadphaseProxy& proxy) {
    return {static_cast<uint32_t>(proxy.m_collisionFilterGroup)};
}

/// A collider as Bullet sees it: a piece of its body's shape, or an object of its own if it is static or a trigger.
class Fixture final : private TransformObserver {
    friend class World;

public:
    explicit Fixture(Collider& collider);

    static Fixture& Of(const Collider& collider) { return *collider._fixture; }

    void Enter(World& world);
    void Leave();
    /// Has the next `Sync` compare the fixture with its collider.
    void Invalidate();
    void Sync();
    /// Takes the fixture off its body and out of Bullet until the next `Sync`.
    void Detach();

    void Ignore(Fixture& other, bool ignore);
    /// Whether layers, ignored pairs and joints let the two meet.
    bool CanTouch(const Fixture& other) const;

    Collider& GetCollider() const { return _collider; }
    /// Rises in creation order.
    uint32_t Id() const { return _id; }
    Body* GetBody() const { return _body; }
    bool IsTrigger() const { return _isTrigger; }
    LayerMask Touches() const { return _touches; }
    LayerMask Layer() const { return _layer; }
    bool IsOn(LayerMask layers) const { return !(_layer & layers).IsEmpty(); }

    const ColliderShape& Size() const { return _size; }
    /// How far it may move in a sub-step without passing through something as thin: its lesser extent in the plane.
    float SafeDepth() const { return std::min(_size.Extents().x, _size.Extents().y); }
    btConvexInternalShape& Shape() const { return *_shape; }
    PlacedShape Placed() const;
    /// Relative to the body's object for a piece of a body, else to the world.
    const Pose& Offset() const { return _pose; }
    /// Where the body has put this piece: its number and its pose relative to the centre of mass.
    int Slot() const { return _slot; }
    const btTransform& SlotPose() const { return _slotPose; }
    void SetSlot(int slot, const btTransform& pose);

private:
    bool OnTransformChanged(const Transform& source) override;

    bool IsPiece() const { return _body != nullptr && !_isTrigger; }
    Body* FindBody() const;
    Pose MeasurePose(const Body* relativeTo) const;
    void Attach();
    void MoveAlone();

    Collider& _collider;
    uint32_t _id;
    World* _world = nullptr;
    bool _syncRequested = false;
    bool _stale = false;

    Body* _body = nullptr;
    bool _isTrigger = false;
    LayerMask _layer;
    LayerMask _touches;
    std::vector<uint32_t> _ignored;  // older fixtures only, so that a long-lived one gathers no dead entries

    ColliderShape _size;
    Pose _pose;
    std::unique_ptr<btConvexInternalShape> _shape;  // set while attached
    int _slot = 0;
    btTransform _slotPose = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> _alone;
    Fixtures _self{this};
};

}  // namespace engine::bullet
