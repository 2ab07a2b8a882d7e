/*
 * Names the fields of bindings and action assets for the content system.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/content/Fields.h"

namespace engine {

void InputBinding::Describe(Fields<InputBinding>& fields) {
    fields.Setting("control", &InputBinding::control);
    // Fingers count from 0, so with ten of them the last is 9.
    fields.Setting("finger", &InputBinding::finger, Range{0, kMostFingers - 1});
    fields.Setting("holdTime", &InputBinding::holdTime, Range::AtLeast(0));
}

void InputActionAsset::Describe(Fields<InputActionAsset>& fields) {
    fields.Setting("actions", &InputActionAsset::_actions);
}

}  // namespace engine
