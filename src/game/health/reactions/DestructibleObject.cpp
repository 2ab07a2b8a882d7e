/*
 * Answers the death event of the Health beside it by instantiating the parts, handing them the
 * motion of the whole and scheduling their removal. The 2D flag decides which kind of physics body
 * is read and written.
 */
#include "game/health/reactions/DestructibleObject.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/effects/DestructionContainer.h"

namespace game {

void DestructibleObject::Describe(Fields<DestructibleObject>& fields) {
    fields.Setting("is2D", &DestructibleObject::_is2D);
    fields.Setting("parts", &DestructibleObject::_parts);
}

void DestructibleObject::OnValidate() {
    if (!_parts) throw ContentError("a destructible needs its parts");
    if (GetComponent<Health>() == nullptr) throw ContentError("a destructible needs a Health beside it");
}

// Each piece receives the same linear and angular velocity, wherever it sits in the whole. If this
// object has no body of the chosen kind, the pieces keep the motion they were created with.
template <class Body>
void DestructibleObject::HandOverMotion(const GameObject& pieces) const {
    const Body* whole = GetComponent<Body>();
    if (whole == nullptr) return;
    for (Body* piece : pieces.GetComponentsInChildren<Body>()) {
        piece->SetVelocity(whole->Velocity());
        piece->SetAngularVelocity(whole->AngularVelocity());
    }
}

void DestructibleObject::Break() {
    // The parent is the shared container, not this object, so the pieces do not depend on the
    // prop's own lifetime.
    GameObject& pieces = Instantiate(_parts, {.position = GetTransform().Position(),
                                              .rotation = GetTransform().Rotation(),
                                              .parent = &DestructionContainer::Container()});
    pieces.SetActive(true);
    if (_is2D) {
        HandOverMotion<Rigidbody2D>(pieces);
    } else {
        HandOverMotion<Rigidbody>(pieces);
    }
    Destroy(pieces, kDebrisLifetime);
}

}  // namespace game
