/*
 * Makes the Box2D pieces of one collider, on its rigidbody or, if it has none, on a static body at
 * the origin. Changes only mark the fixture stale, and Sync() later works out the outline in the
 * body's space. It rebuilds the pieces only if the outline or the body differs, because replacing
 * them ends their contacts. Whenever pieces on a rigidbody change, that body is told to work out
 * its mass again.
 */
#include "engine/physics2d/box2d/Fixture.h"

#include <algorithm>

#include "engine/physics2d/box2d/Body.h"
#include "engine/physics2d/box2d/Geometry.h"
#include "engine/physics2d/box2d/World.h"
#include "engine/scene/Scene.h"

namespace engine::box2d {
namespace {

/// Box2D's polygons have a skin. Thinned to this, blocks that are laid edge to edge rest where they were laid.
constexpr float kRestingSkin = b2_linearSlop / 2.0f;

bool SameOutline(const Outline2D& a, const Outline2D& b) {
    // Absorbs the rounding of a trip to world space and back, which could otherwise rebuild a
    // collider that only moved with its body.
    constexpr float kTolerance = 1e-3f;
    const auto near = [](const Vec2& p, const Vec2& q) { return glm::distance(p, q) < kTolerance; };
    return std::abs(a.radius - b.radius) < kTolerance && std::ranges::equal(a.points, b.points, near);
}

uint64_t NextFixtureId() {
    static uint64_t next = 0;
    return next++;
}

}  // namespace

Fixture::Fixture(Collider2D& owner) : _owner(owner), _id(NextFixtureId()) {}

void Fixture::Enable() {
    _owner.GetTransform().AddObserver(*this);
    World::Get().Add(*this);
    // Disable() leaves the outline in place. Without this, a static collider that has not moved
    // would compare equal in Sync() and get no pieces.
    Invalidate();
}

void Fixture::Disable() {
    _owner.GetTransform().RemoveObserver(*this);
    World::Get().Remove(*this);
    Clear();
}

void Fixture::Invalidate() {
    _outline = {};
    _stale = true;
}

bool Fixture::OnTransformChanged(const Transform& /*source*/) {
    // When the world shows poses, a collider on a body moves along with it and keeps its outline
    // in that body's space. Any other move may have shifted it against the body.
    if (!_attachedTo || !World::Get().IsShowing()) _stale = true;
    return false;
}

void Fixture::Sync() {
    if (!std::exchange(_stale, false)) return;
    Rigidbody2D* body = _owner.AttachedRigidbody();
    Outline2D outline = OutlineOn(body);
    if (_attachedTo == body && SameOutline(outline, _outline)) return;
    Clear();
    _attachedTo = body;
    _outline = std::move(outline);
    Build();
}

Outline2D Fixture::OutlineOn(const Rigidbody2D* body) const {
    Outline2D outline = _owner.WorldOutline();
    if (body == nullptr) return outline;
    const Transform& transform = body->GetTransform();
    // Taken from the transform, like the outline itself. The simulated pose can differ from it
    // between steps, which would shift the pieces.
    const b2Transform frame(ToBox2D(XY(transform.Position())), b2Rot(PlaneAngle(transform.Rotation())));
    // For an unturned body at (5, 0), the world point (6, 1) becomes (1, 1).
    for (Vec2& point : outline.points) point = FromBox2D(b2MulT(frame, ToBox2D(point)));
    return outline;
}

void Fixture::Build() {
    if (!_attachedTo) {
        // Box2D's default is a static body at the origin, so world points serve as local ones.
        const b2BodyDef atOrigin;
        _staticBody = World::Get().Simulation().CreateBody(&atOrigin);
    }
    b2Body& body = _attachedTo ? Body::Of(*_attachedTo).Simulated() : *_staticBody;
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.isSensor = _owner._isTrigger;
    // A trigger adds no mass. For solid pieces the density only shapes the center and inertia, as
    // ApplyMass() sets the total.
    definition.density = _owner._isTrigger ? 0.0f : 1.0f;
    definition.friction = _owner._material.friction;
    definition.restitution = _owner._material.bounciness;
    // Box2D takes only convex shapes, so a concave outline yields several. CreateFixture() copies
    // the shape, which may then go.
    for (ConvexShape& shape : ConvexPieces(_outline)) {
        if (auto* polygon = std::get_if<b2PolygonShape>(&shape)) polygon->m_radius = kRestingSkin;
        definition.shape = &AsShape(shape);
        _pieces.push_back(body.CreateFixture(&definition));
    }
    if (_attachedTo) Body::Of(*_attachedTo).ShapeChanged();
}

void Fixture::Clear() {
    // Comes first, because the body is reached through a piece that is about to be destroyed.
    if (!_pieces.empty()) WakeNeighbours(*_pieces.front()->GetBody());
    // Destroying a piece ends its contacts, and EndContact() reads the id of this object, which
    // must still exist.
    for (b2Fixture* piece : std::exchange(_pieces, {})) piece->GetBody()->DestroyFixture(piece);
    if (_staticBody != nullptr) World::Get().Simulation().DestroyBody(std::exchange(_staticBody, nullptr));
    if (_attachedTo) Body::Of(*_attachedTo).ShapeChanged();
    _attachedTo = nullptr;
}

void Fixture::BodyDestroyed() {
    // Forgotten without being destroyed, so that a later Clear() does not touch freed pieces.
    _pieces.clear();
    _attachedTo = nullptr;
    Invalidate();
}

void Fixture::Ignore(Fixture& other) {
    // Ids are not reused, so an entry that outlives its collider matches no other.
    if (std::ranges::count(_ignored, other.Id()) == 0) _ignored.push_back(other.Id());
    // Makes Box2D filter contacts that already exist again; otherwise they would go on.
    for (b2Fixture* piece : _pieces) piece->Refilter();
}

bool Fixture::Meets(Fixture& other) {
    const int layer = _owner.Layer();
    const int otherLayer = other._owner.Layer();
    // An exclusion on either side is enough to keep the two apart.
    return Scene::Layers().Collide(layer, otherLayer) && !_owner._excludedLayers.Contains(otherLayer) &&
           !other._owner._excludedLayers.Contains(layer) && std::ranges::count(_ignored, other.Id()) == 0;
}

}  // namespace engine::box2d
