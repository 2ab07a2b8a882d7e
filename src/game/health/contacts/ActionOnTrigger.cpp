/*
 * Exposes to content the action that each trigger entry raises.
 */
#include "game/health/contacts/ActionOnTrigger.h"

#include "engine/content/Fields.h"

namespace game {

void ActionOnTrigger::Describe(Fields<ActionOnTrigger>& fields) {
    fields.Setting("action", &ActionOnTrigger::_action);
}

}  // namespace game
