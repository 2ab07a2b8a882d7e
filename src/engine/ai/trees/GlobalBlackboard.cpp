/*
 * Lets content fill the variable declarations, which validation then hands to the blackboard.
 */
#include "engine/ai/trees/GlobalBlackboard.h"

#include "engine/content/Fields.h"

namespace engine {

void GlobalBlackboard::Describe(Fields<GlobalBlackboard>& fields) {
    fields.Setting("variables", &GlobalBlackboard::_variables);
}

}  // namespace engine
