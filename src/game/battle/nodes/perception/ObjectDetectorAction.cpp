/*
 * Runs one box query per start, publishes the hits with their count to the tree and ends at once.
 * Each task keeps a single buffer and refills it on every search, so a result that is read later
 * shows the hits of the latest one.
 */
#include "game/battle/nodes/perception/ObjectDetectorAction.h"

#include "engine/ai/trees/TreeFields.h"

namespace game {

void ObjectDetectorAction::Describe(Fields<ObjectDetectorAction>& fields) {
    fields.Setting("origin", &ObjectDetectorAction::_origin);
    fields.Setting("range", &ObjectDetectorAction::_range, Range::Above(0));
    fields.Setting("targetLayers", &ObjectDetectorAction::_targetLayers);
    fields.Setting("result", &ObjectDetectorAction::_result);
}

// Without layers nothing is looked for, but a search of some starts at the origin.
void ObjectDetectorAction::OnInit() {
    if (_targetLayers.IsSet() && !_origin.IsSet()) throw ContentError("a search of layers needs an \"origin\"");
}

void ObjectDetectorAction::OnStart() {
    // This comes before the origin is read, since OnInit lets it be unset when there are no
    // layers. The earlier result stays as it was.
    if (_targetLayers.Get().IsEmpty()) {
        EndAction(false);
        return;
    }
    const int count = GetHits(*_hits, _origin.Get()->Position(), _range, _targetLayers.Get());
    _result.Set({_hits, count});
    EndAction(count > 0);
}

}  // namespace game
