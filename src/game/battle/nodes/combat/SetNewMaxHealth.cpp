/*
 * Hands the tree's value to Health, which does the rescaling, and ends at once.
 */
#include "game/battle/nodes/combat/SetNewMaxHealth.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void SetNewMaxHealth::Describe(Fields<SetNewMaxHealth>& fields) {
    fields.Base<ActionOn<Health>>();
    // Zero is excluded, since the health left is kept as a fraction of this maximum.
    fields.Setting("maxHealth", &SetNewMaxHealth::_maxHealth, Range::Above(0));
}

void SetNewMaxHealth::OnStart() {
    Agent().SetNewMaxHealth(_maxHealth.Get());
    EndAction(true);
}

}  // namespace game
