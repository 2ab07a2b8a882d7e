/*
 * Fills one buffer per detector with the hits in a box, sorts them by distance from the origin and
 * hands out that same buffer, so the next call overwrites an earlier result.
 */
#include "game/battle/veteran/BaseDetector.h"

#include "engine/content/Fields.h"

namespace game {

void BaseDetector::Describe(Fields<BaseDetector>& fields) {
    fields.Setting("detectionRange", &BaseDetector::_detectionRange, Range::Above(0));
    fields.Setting("targetLayer", &BaseDetector::_targetLayer);
}

ObjectDetectorArrayInfo BaseDetector::DetectTarget(const Transform& origin, const Vec3& range) {
    const int count = GetHits(*_hits, origin.Position(), range, _targetLayer);
    SortByDistance(*_hits, count, origin.Position());
    return {_hits, count};
}

}  // namespace game
