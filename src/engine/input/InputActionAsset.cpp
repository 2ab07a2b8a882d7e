#include "engine/input/InputActionAsset.h"

#include "engine/content/Fields.h"

namespace engine {

void InputBinding::Describe(Fields<InputBinding>& fields) {
    fields.Setting("control", &InputBinding::control);
    fields.Setting("finger", &InputBinding::finger);
    fields.Setting("holdTime", &InputBinding::holdTime);
}

void InputActionAsset::Describe(Fields<InputActionAsset>& fields) {
    fields.Setting("actions", &InputActionAsset::_actions);
}

}  // namespace engine
