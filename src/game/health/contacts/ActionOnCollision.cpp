/*
 * Compares a kinetic energy with a threshold on each contact callback, entering or staying, and
 * raises the action above it. The speed used is the one stored by the latest FixedUpdate.
 */
#include "game/health/contacts/ActionOnCollision.h"

#include "engine/content/Fields.h"

namespace game {

void ActionOnCollision::Describe(Fields<ActionOnCollision>& fields) {
    fields.Setting("rb", &ActionOnCollision::_rb);
    fields.Setting("activationForce", &ActionOnCollision::_activationForce, Range::AtLeast(0.0));
    fields.Setting("action", &ActionOnCollision::_action);
    fields.Operation("CalculateCollisionForce", &ActionOnCollision::CalculateCollisionForce);
    fields.Operation("onCollisionF", &ActionOnCollision::OnCollisionF);
}

void ActionOnCollision::OnValidate() {
    if (!_rb) throw ContentError("ActionOnCollision needs its rb");
}

void ActionOnCollision::OnCollisionF(float energy) {
    // The comparison is strict: mass 2 at speed 3 gives 9, which a threshold of 9 does not let
    // through.
    if (energy > _activationForce) _action.Raise();
}

}  // namespace game
