/*
 * Compares the x of a target with that of an origin, then sets the answer against the soldier's
 * facing.
 */
#include "game/battle/nodes/perception/DetectedObjectIsInFront.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void DetectedObjectIsInFront::Describe(Fields<DetectedObjectIsInFront>& fields) {
    fields.Base<ConditionTask>();
    fields.Setting("origin", &DetectedObjectIsInFront::_origin);
    fields.Setting("isFlipped", &DetectedObjectIsInFront::_isFlipped);
    fields.Setting("targetInfo", &DetectedObjectIsInFront::_targetInfo);
    fields.Setting("isGlobalCheck", &DetectedObjectIsInFront::_isGlobalCheck);
}

// A target that is missing answers no, but one that is found is measured from the origin.
void DetectedObjectIsInFront::OnInit() {
    if (_targetInfo.IsSet() && !_origin.IsSet()) throw ContentError("a target is measured from an \"origin\"");
}

bool DetectedObjectIsInFront::Check() {
    const Ref<Transform> target = _targetInfo.Get();
    if (!target) return CannotAnswer("Target value must be set");
    // An equal x counts as the right.
    const bool toTheRight = target->Position().x >= _origin.Get()->Position().x;
    // With the target at 8 and the origin at 5, the answer is yes for an unflipped soldier and no
    // for a flipped one, while a global check says yes for both.
    return _isGlobalCheck.Get() ? toTheRight : toTheRight != _isFlipped.Get();
}

}  // namespace game
