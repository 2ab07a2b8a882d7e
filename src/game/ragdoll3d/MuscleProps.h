#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics3d/PhysicsMaterial.h"
#include "engine/puppet/Muscle.h"
#include "game/core/Prelude.h"

namespace game {

/// How the muscles of one group lose and regain their pinning.
struct MuscleProps {
    static void Describe(Fields<MuscleProps>& fields);

    // The share of a hit that passes each joint upward and downward, and that reaches the rest of the group.
    float unpinParents = 0.0f;
    float unpinChildren = 0.0f;
    float unpinGroup = 0.0f;

    float minMappingWeight = 0.0f;
    float maxMappingWeight = 1.0f;
    float minPinWeight = 0.0f;
    bool disableColliders = false;  // while balanced
    float regainPinSpeed = 1.0f;
    float collisionResistance = 1.0f;
    float knockOutDistance = 1.0f;  // compared with the square of a muscle's offset
    std::optional<PhysicsMaterial> puppetMaterial;
    std::optional<PhysicsMaterial> unpinnedMaterial;
};

struct MusclePropsGroup {
    static void Describe(Fields<MusclePropsGroup>& fields);

    bool Contains(MuscleGroup group) const { return std::ranges::find(groups, group) != groups.end(); }

    std::string name;
    std::vector<MuscleGroup> groups;
    MuscleProps props;
};

/// Makes a puppet more or less sensitive to what lies on some layers.
struct CollisionResistanceMultiplier {
    static void Describe(Fields<CollisionResistanceMultiplier>& fields);

    LayerMask layers;
    float multiplier = 1.0f;
    float collisionThreshold = 0.0f;
};

}  // namespace game
