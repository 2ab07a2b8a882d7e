#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine::box2d {

/// The Box2D fixtures of one `Collider2D`: on its body, or on a static body of its own.
class Fixture final : private TransformObserver {
public:
    static Fixture& Of(const Collider2D& collider) { return *collider._fixture; }
    static Fixture& Of(b2Fixture* piece) { return *reinterpret_cast<Fixture*>(piece->GetUserData().pointer); }

    explicit Fixture(Collider2D& owner);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture() = default;

    Collider2D& Owner() const { return _owner; }
    /// Rises in creation order.
    uint64_t Id() const { return _id; }
    /// Empty while the collider is disabled.
    const std::vector<b2Fixture*>& Pieces() const { return _pieces; }

    void Enable();
    void Disable();
    /// Has the pieces made anew before the next step or query.
    void Invalidate();
    void Sync();
    /// Box2D has freed the pieces along with their body.
    void BodyDestroyed();

    void Ignore(Fixture& other);
    /// Whether layers, exclusions and ignored pairs let the two touch or overlap.
    bool Meets(Fixture& other);

private:
    bool OnTransformChanged(const Transform& source) override;
    Outline2D OutlineOn(const Rigidbody2D* body) const;
    void Build();
    void Clear();

    Collider2D& _owner;
    uint64_t _id;
    Ref<Rigidbody2D> _attachedTo;
    b2Body* _staticBody = nullptr;
    std::vector<b2Fixture*> _pieces;
    Outline2D _outline;  // that the pieces were made from, in their body's space
    std::vector<uint64_t> _ignored;
    bool _stale = false;
};

}  // namespace engine::box2d
