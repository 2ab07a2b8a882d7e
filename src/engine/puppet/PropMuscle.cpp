/*
 * Swaps the body that a socket carries: the old one is unparented and made dynamic again, then the
 * new one, if any, is made kinematic and parented here.
 */
#include "engine/puppet/PropMuscle.h"

#include "engine/content/Fields.h"

namespace engine {

void PropMuscle::Describe(Fields<PropMuscle>& fields) {
    fields.Setting("currentProp", &PropMuscle::_currentProp);
}

void PropMuscle::SetCurrentProp(Rigidbody* prop) {
    if (_currentProp) {
        _currentProp->GetGameObject().SetParent(nullptr);
        _currentProp->SetKinematic(false);
    }
    _currentProp = prop;
    if (prop != nullptr) {
        prop->SetKinematic(true);
        prop->GetGameObject().SetParent(&GetGameObject());
    }
}

}  // namespace engine
