/*
 * Maps the distance to a target in the x-y plane linearly onto 0 to 1. OnValidate rejects equal or
 * reversed limits, which keeps the divisor above zero.
 */
#include "game/battle/soldier/SoldierUtility.h"

#include "engine/content/Fields.h"

namespace game {

void SoldierUtility::Describe(Fields<SoldierUtility>& fields) {
    fields.Setting("target", &SoldierUtility::_target);
    fields.Setting("maxDistance", &SoldierUtility::_maxDistance);
    fields.Setting("minDistance", &SoldierUtility::_minDistance);
    fields.State("targetDistanceUtility", &SoldierUtility::_targetDistanceUtility);
}

void SoldierUtility::OnValidate() {
    if (_maxDistance <= _minDistance) throw ContentError("\"maxDistance\" must be greater than \"minDistance\"");
}

float SoldierUtility::TargetDistanceUtility() {
    // This return leaves `_targetDistanceUtility` at its last value.
    if (!_target) return 0.0f;
    const float distance = glm::distance(XY(GetTransform().Position()), XY(_target->Position()));
    // With limits of 20 and 100, a distance of 40 gives 20 / 80 = 0.25; 10 is clamped to 0 and 150
    // to 1.
    _targetDistanceUtility = Clamp01((distance - _minDistance) / (_maxDistance - _minDistance));
    return _targetDistanceUtility;
}

}  // namespace game
