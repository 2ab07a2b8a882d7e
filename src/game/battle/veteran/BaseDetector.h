#pragma once

#include <memory>

#include "game/battle/Detection.h"
#include "game/core/Prelude.h"

namespace game {

/// Finds up to four colliders of its layers in a box, nearest first.
class BaseDetector : public Component {
public:
    static void Describe(Fields<BaseDetector>& fields);

    /// `range` is half the box.
    ObjectDetectorArrayInfo DetectTarget(const Transform& origin, const Vec3& range);
    ObjectDetectorArrayInfo DetectTarget(const Transform& origin) { return DetectTarget(origin, _detectionRange); }

protected:
    BaseDetector() = default;

private:
    Vec3 _detectionRange;
    LayerMask _targetLayer;
    std::shared_ptr<DetectorHits> _hits = std::make_shared<DetectorHits>();
};

/// A state-machine soldier's eye for the other team.
class EnemyDetector : public BaseDetector {};

/// A state-machine soldier's eye for cover.
class ObstacleDetector : public BaseDetector {};

}  // namespace game
