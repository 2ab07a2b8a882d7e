/*
 * Gives a state access to its machine, which StateMachine::Adopt sets; a constructor runs too
 * early to use it.
 */
#include "engine/ai/states/StateBase.h"

namespace engine {

StateMachine& StateBase::Machine() const {
    if (_machine == nullptr) throw InvalidOperation("The state belongs to no machine.");
    return *_machine;
}

}  // namespace engine
