/*
 * Finds the colliders inside a hit volume by reading the volume's shape and running the matching
 * overlap query. MeleeSystem and TriggerDamageSystem look for victims this way, while
 * ForceAwayAndUnpin and SpecialAttackSystem share the ragdoll helper. Nothing is kept between
 * calls.
 */
#include "game/characters/attacks/AttackVolumes.h"

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/ragdoll3d/SoldierPuppetController.h"

namespace game {
namespace {

std::vector<Collider*> OverlapCapsuleVolume(const CapsuleCollider& capsule, LayerMask layers) {
    const Vec3 axis = capsule.Direction() == CapsuleCollider::Axis::X ? kRight : kUp;
    // The ends of the query's segment lie a quarter of the height to either side of the centre: a
    // height of 2 gives 0.5 each way.
    const Vec3 offset = axis * (capsule.Height() / 4.0f);
    const Transform& transform = capsule.GetTransform();
    return Physics3D::OverlapCapsule(transform.TransformPoint(capsule.Center() - offset),
                                     transform.TransformPoint(capsule.Center() + offset), capsule.Radius(), layers);
}

}  // namespace

std::vector<Collider*> OverlapVolume(Collider& volume, LayerMask layers) {
    if (const auto* sphere = volume.As<SphereCollider>()) {
        return Physics3D::OverlapSphere(sphere->WorldCenter(), sphere->Radius(), layers);
    }
    if (const auto* box = volume.As<BoxCollider>()) {
        return Physics3D::OverlapBox(box->WorldCenter(), box->WorldShape().core, box->GetTransform().Rotation(),
                                     layers);
    }
    if (const auto* capsule = volume.As<CapsuleCollider>()) return OverlapCapsuleVolume(*capsule, layers);
    // A collider of another shape finds nobody, so an attack with such a volume simply misses.
    return {};
}

void UnpinRagdollOf(const GameObject& object) {
    if (auto* ragdoll = object.GetComponentInParent<SoldierPuppetController>()) ragdoll->Unpin();
}

}  // namespace game
