/*
 * Sorts a detector's hits by distance from a given point and writes the first one's transform to
 * the tree's result. The task ends within OnStart, and its success tells whether a hit array was
 * present, not whether it held a hit.
 */
#include "game/battle/nodes/perception/GetClosestObjectAction.h"

#include "engine/ai/trees/TreeFields.h"
#include "engine/physics3d/Collider.h"

namespace game {

void GetClosestObjectAction::Describe(Fields<GetClosestObjectAction>& fields) {
    fields.Setting("targetInfoArray", &GetClosestObjectAction::_targetInfoArray);
    fields.Setting("position", &GetClosestObjectAction::_position);
    fields.Setting("result", &GetClosestObjectAction::_result);
}

void GetClosestObjectAction::OnStart() {
    const BlackboardDetectorArrayInfo found = _targetInfoArray.Get();
    Ref<Transform> closest;
    if (found.Colliders) {
        // The sort works in place on the shared array, so other holders of it see the new order
        // too.
        SortByDistance(*found.Colliders, found.Count, WithZ(_position.Get()));
        // An empty first slot leaves `closest` null, and the write below then clears an earlier
        // result.
        if (const Ref<Collider>& first = found.Colliders->front()) closest = first->GetTransform();
    }
    _result.Set(closest);
    EndAction(found.Colliders != nullptr);
}

}  // namespace game
