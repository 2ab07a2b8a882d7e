/*
 * Keeps a joint's link in the physics world while the component is enabled. The link is made and
 * destroyed with the joint, and changed rules or disabling disconnect it.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/box2d/Link.h"
#include "engine/physics2d/box2d/World.h"

namespace engine {

void Joint2D::Describe(Fields<Joint2D>& fields) {
    fields.Setting("connectedBody", &Joint2D::_connectedBody);
    fields.Setting("anchor", &Joint2D::_anchor);
}

Joint2D::Joint2D() : _link(std::make_unique<box2d::Link>(*this)) {}

Joint2D::~Joint2D() = default;

Vec2 Joint2D::CurrentForce() const {
    return _link->CurrentForce();
}

void Joint2D::RulesChanged() {
    _link->Disconnect();
}

void Joint2D::OnValidate() {
    // The joint acts on the body of its own object, so there must be one.
    RequireComponent<Rigidbody2D>();
}

void Joint2D::OnEnable() {
    box2d::World::Get().Add(*_link);
}

void Joint2D::OnDisable() {
    box2d::World::Get().Remove(*_link);
    _link->Disconnect();
}

}  // namespace engine
