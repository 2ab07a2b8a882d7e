#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Rates the distance to a target, for a tree to weigh its choices by.
class SoldierUtility : public Component {
public:
    static void Describe(Fields<SoldierUtility>& fields);

    /// From 0 at the least distance, or without a target, to 1 at the greatest.
    float TargetDistanceUtility();

private:
    void OnValidate() override;

    Ref<Transform> _target;
    float _maxDistance = 100.0f;
    float _minDistance = 0.0f;
    float _targetDistanceUtility = 0.0f;  // the last one worked out
};

}  // namespace game
