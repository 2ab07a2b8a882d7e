#include "game/ragdoll3d/MuscleProps.h"

#include "engine/content/Fields.h"

namespace game {

void MuscleProps::Describe(Fields<MuscleProps>& fields) {
    fields.Setting("unpinParents", &MuscleProps::unpinParents);
    fields.Setting("unpinChildren", &MuscleProps::unpinChildren);
    fields.Setting("unpinGroup", &MuscleProps::unpinGroup);
    fields.Setting("minMappingWeight", &MuscleProps::minMappingWeight);
    fields.Setting("maxMappingWeight", &MuscleProps::maxMappingWeight);
    fields.Setting("minPinWeight", &MuscleProps::minPinWeight);
    fields.Setting("disableColliders", &MuscleProps::disableColliders);
    fields.Setting("regainPinSpeed", &MuscleProps::regainPinSpeed);
    fields.Setting("collisionResistance", &MuscleProps::collisionResistance);
    fields.Setting("knockOutDistance", &MuscleProps::knockOutDistance);
    fields.Setting("puppetMaterial", &MuscleProps::puppetMaterial);
    fields.Setting("unpinnedMaterial", &MuscleProps::unpinnedMaterial);
}

void MusclePropsGroup::Describe(Fields<MusclePropsGroup>& fields) {
    fields.Setting("name", &MusclePropsGroup::name);
    fields.Setting("groups", &MusclePropsGroup::groups);
    fields.Setting("props", &MusclePropsGroup::props);
}

void CollisionResistanceMultiplier::Describe(Fields<CollisionResistanceMultiplier>& fields) {
    fields.Setting("layers", &CollisionResistanceMultiplier::layers);
    fields.Setting("multiplier", &CollisionResistanceMultiplier::multiplier);
    fields.Setting("collisionThreshold", &CollisionResistanceMultiplier::collisionThreshold);
}

}  // namespace game
