#pragma once

#include <string>

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Starts an effect at a wound, stuck to `parent`. An entity without a particle manager does not bleed.
void SpawnBloodEffect(const SpawnableEntity& entity, const std::string& particleID, const Vec3& position,
                      const Quat& rotation, Transform& parent);

/// The rotation of blood that leaves a limb along a surface normal, kept in the plane.
Quat BloodRotation(const Vec3& normal, const Transform& limb);

}  // namespace game
