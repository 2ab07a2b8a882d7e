/*
 * Adds snapping and a death effect to a placed entity. Release first completes the base class's
 * steps, then searches a padded box for the closest other structure and moves the block onto it.
 * If nothing is in reach, the other block is tilted or this one is not above it, the block stays
 * where it was released.
 */
#include "game/entities/StructureObjectBase.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "game/effects/IParticlesManager.h"
#include "game/health/Health.h"

namespace game {

namespace {

// Accepts a turn within 2 degrees of a quarter turn: 91 leaves 1 and passes, 89 is 1 short of 90
// and passes, 45 fails both tests.
bool StandsSquare(const Transform& transform) {
    constexpr float kTolerance = 2.0f;  // degrees
    const float angle = std::fmod(transform.EulerAngles().z, 90.0f);
    return angle < kTolerance || 90.0f - angle < kTolerance;
}

}  // namespace

void StructureObjectBase::Describe(Fields<StructureObjectBase>& fields) {
    // Brings in the settings of the base class, such as the colliders that the search below needs.
    fields.Base<SpawnableEntity>();
    fields.Setting("checkForStructuresPadding", &StructureObjectBase::_checkForStructuresPadding, Range::AtLeast(0));
    fields.Setting("particleToSpawnOnDeath", &StructureObjectBase::_particleToSpawnOnDeath);
}

void StructureObjectBase::Awake() {
    SpawnableEntity::Awake();
    if (auto* health = GetComponent<Health>())
        health->OnDeathEvent.Add(this, &StructureObjectBase::SpawnParticleEffects);
}

void StructureObjectBase::ReleaseEntity() {
    // The base raises EntityReleasedEvent, so its listeners still see the position from before the
    // snap.
    SpawnableEntity::ReleaseEntity();
    ConnectToClosestStructure();
}

void StructureObjectBase::ConnectToClosestStructure() {
    if (const StructureObjectBase* structure = TryGetClosestStructure()) PositionSelfToStructure(*structure);
}

StructureObjectBase* StructureObjectBase::TryGetClosestStructure() const {
    const auto* box = GetColliders().empty() ? nullptr : GetCollider().As<BoxCollider>();
    if (box == nullptr) return nullptr;

    const Vec3 position = GetTransform().Position();
    // Half the box plus the padding on each side: a width of 2 with 0.5 padding reaches 1.5 from
    // the centre.
    const Vec3 reach = box->Size() / 2.0f + _checkForStructuresPadding;
    StructureObjectBase* closest = nullptr;
    float closestDistance = kInfinity;
    for (const Collider* collider : Physics3D::OverlapBox(position + box->Center(), reach, Quat(), kAllLayers)) {
        auto* structure = collider->GetComponent<StructureObjectBase>();
        const float distance = glm::distance(XY(position), XY(collider->GetTransform().Position()));
        // The box also finds this block's own collider, which must be skipped. At equal distance
        // the first one found is kept.
        if (structure == nullptr || structure == this || distance >= closestDistance) continue;
        closest = structure;
        closestDistance = distance;
    }
    return closest;
}

void StructureObjectBase::PositionSelfToStructure(const StructureObjectBase& structure) {
    if (!StandsSquare(structure.GetTransform())) return;
    const Vec3 below = structure.GetTransform().Position();
    const Vec3 belowHalf = structure._collider->WorldBounds().extents;
    const Vec3 own = GetTransform().Position();
    const Vec3 ownHalf = _collider->WorldBounds().extents;
    if (own.y - ownHalf.y < below.y + belowHalf.y) {
        Log::Debug("The object's bounds are not above the structure's bounds.");
        return;
    }
    // Keeps the block within the edges of the one below. With half widths of 2 and 0.5 the leeway
    // is 1.5, so a block at 3 over one at 0 moves to 1.5, flush with the edge. A block as wide or
    // wider gets 0 and is centred.
    const float leeway = std::max(belowHalf.x - ownHalf.x, 0.0f);
    GetTransform().SetPosition(
        {Clamp(own.x, below.x - leeway, below.x + leeway), below.y + belowHalf.y + ownHalf.y, own.z});
}

void StructureObjectBase::SpawnParticleEffects() {
    if (GetParticlesManager() == nullptr || _particleToSpawnOnDeath.empty()) return;
    GetParticlesManager()->SpawnParticles(_particleToSpawnOnDeath, GetTransform().Position(),
                                          GetTransform().Rotation());
}

}  // namespace game
