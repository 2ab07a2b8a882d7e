/*
 * Keeps the settings that colliders share and passes their changes on to a Bullet fixture. The
 * fixture enters the world on enabling and leaves it on disabling; changes to shape, layer or
 * trigger state in between only invalidate it. The geometric queries work from the transform and
 * the shape alone.
 */
#include "engine/physics3d/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/bullet/Fixture.h"
#include "engine/physics3d/bullet/World.h"

namespace engine {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Setting("friction", &PhysicsMaterial::friction, Range::AtLeast(0));
    fields.Setting("bounciness", &PhysicsMaterial::bounciness, Range::Fraction());
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Setting("center", &Collider::_center);
    fields.Setting("isTrigger", &Collider::_isTrigger);
    fields.Setting("excludedLayers", &Collider::_excludedLayers);
    fields.Setting("material", &Collider::_material);
    fields.Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : _fixture(std::make_unique<bullet::Fixture>(*this)) {}

// Defined here because the header only declares `Fixture`, and its `unique_ptr` needs the full
// type to delete it.
Collider::~Collider() = default;

void Collider::OnEnable() {
    _fixture->Enter(bullet::World::Get());
}

void Collider::OnDisable() {
    _fixture->Leave();
}

void Collider::OnLayerChanged() {
    _fixture->Invalidate();
}

void Collider::ShapeChanged() {
    _fixture->Invalidate();
}

void Collider::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    _fixture->Invalidate();
}

void Collider::SetExcludedLayers(LayerMask layers) {
    _excludedLayers = layers;
    _fixture->Invalidate();
}

void Collider::SetCenter(const Vec3& center) {
    if (IsFinite(center)) _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        auto* body = object->GetComponent<Rigidbody>();
        // A disabled body is passed over, and the search goes on among its parents.
        if (body != nullptr && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const ColliderShape shape = WorldShape();
    const glm::mat3 axes = glm::mat3_cast(GetTransform().Rotation());
    const glm::mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    // Half extents (2, 1) turned by 45 degrees reach 0.71 * 2 + 0.71 * 1, about 2.1, both ways.
    // The radius is the same in each direction, so it is added unturned.
    return {WorldCenter(), reach * shape.core + shape.radius};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const Vec3 center = WorldCenter();
    const Vec3 local = GetTransform().InverseTransformDirection(point - center);
    // Only the offset is turned back, so a point inside, whose offset is zero, comes back
    // unchanged.
    return point + GetTransform().TransformDirection(WorldShape().ClosestPoint(local) - local);
}

}  // namespace engine
