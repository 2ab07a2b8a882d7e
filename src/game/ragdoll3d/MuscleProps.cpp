/*
 * Registers the settings that tune how muscles lose and regain pinning, along with the ranges that
 * the puppet's hit arithmetic relies on.
 */
#include "game/ragdoll3d/MuscleProps.h"

#include "engine/content/Fields.h"

namespace game {

void MuscleProps::Describe(Fields<MuscleProps>& fields) {
    // Shares and weights; above 1, a share of a hit would grow with each joint that it passes.
    fields.Setting("unpinParents", &MuscleProps::unpinParents, Range::Fraction());
    fields.Setting("unpinChildren", &MuscleProps::unpinChildren, Range::Fraction());
    fields.Setting("unpinGroup", &MuscleProps::unpinGroup, Range::Fraction());
    fields.Setting("minMappingWeight", &MuscleProps::minMappingWeight, Range::Fraction());
    fields.Setting("maxMappingWeight", &MuscleProps::maxMappingWeight, Range::Fraction());
    fields.Setting("minPinWeight", &MuscleProps::minPinWeight, Range::Fraction());
    fields.Setting("disableColliders", &MuscleProps::disableColliders);
    fields.Setting("regainPinSpeed", &MuscleProps::regainPinSpeed, Range::AtLeast(0));
    // The hit is divided by this, so at 0 any hit that counts takes a muscle without full immunity
    // straight to its `minPinWeight`.
    fields.Setting("collisionResistance", &MuscleProps::collisionResistance, Range::AtLeast(0));
    // Being compared with a square, 0.25 by itself answers to an offset of 0.5, and 4 to one of 2.
    fields.Setting("knockOutDistance", &MuscleProps::knockOutDistance, Range::AtLeast(0));
    fields.Setting("puppetMaterial", &MuscleProps::puppetMaterial);
    fields.Setting("unpinnedMaterial", &MuscleProps::unpinnedMaterial);
}

void MusclePropsGroup::Describe(Fields<MusclePropsGroup>& fields) {
    fields.Setting("name", &MusclePropsGroup::name);
    // Groups listed together also pass hits to each other by `unpinGroup`.
    fields.Setting("groups", &MusclePropsGroup::groups);
    fields.Setting("props", &MusclePropsGroup::props);
}

void CollisionResistanceMultiplier::Describe(Fields<CollisionResistanceMultiplier>& fields) {
    fields.Setting("layers", &CollisionResistanceMultiplier::layers);
    // 0 stands for no resistance at all.
    fields.Setting("multiplier", &CollisionResistanceMultiplier::multiplier, Range::AtLeast(0));
    // It replaces the puppet's own threshold on these layers even when left at 0, where every
    // positive impulse counts.
    fields.Setting("collisionThreshold", &CollisionResistanceMultiplier::collisionThreshold);
}

}  // namespace game
