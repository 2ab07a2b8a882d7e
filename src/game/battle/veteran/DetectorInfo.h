/*
 * Carries the transform of a detected object, with one type for enemies, which adds the soldier,
 * and one for obstacles, which adds nothing.
 */
#pragma once

#include "game/battle/veteran/BasePlayerAI.h"
#include "game/core/Prelude.h"

namespace game {

/// Describes something that was detected.
struct BaseDetectorInfo {
    explicit BaseDetectorInfo(Transform& transform) : DetectedTransform(transform) {}
    Ref<Transform> DetectedTransform;
};

// `EnemyType` refers to the detected soldier itself, not to a kind of soldier.
struct EnemyDetectorInfo : BaseDetectorInfo {
    EnemyDetectorInfo(Transform& transform, BasePlayerAI& enemy) : BaseDetectorInfo(transform), EnemyType(enemy) {}
    Ref<BasePlayerAI> EnemyType;
};

struct ObstacleDetectorInfo : BaseDetectorInfo {
    using BaseDetectorInfo::BaseDetectorInfo;
};

}  // namespace game
