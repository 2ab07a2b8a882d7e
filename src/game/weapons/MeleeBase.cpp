/*
 * Looks for colliders that overlap the hit collider on the weapon's hittable layers, and strikes
 * them in turn until one of them takes the blow. MeleeHit makes a single Blow from the holder, the
 * hit collider and the base damage, and then either wounds the body part it struck or pushes the
 * victim back. TryUse is empty, so a blow needs a call to MeleeHit.
 */
#include "game/weapons/MeleeBase.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/weapons/hits/Blow.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {

void MeleeBase::Describe(Fields<MeleeBase>& fields) {
    fields.Base<WeaponBase>();
    fields.Setting("hitCollider", &MeleeBase::_hitCollider);
    fields.Setting("knockback", &MeleeBase::_knockback);
}

bool MeleeBase::MeleeHit() {
    // A weapon lying free has no holder to credit, and _meleeData may be null because OnValidate
    // lets a weapon without data pass.
    if (Holder() == nullptr || !_hitCollider || _meleeData == nullptr) return false;

    const Blow blow(*Holder(), *_hitCollider, _meleeData->GetBaseDamage());
    // The search stops at the first true, so one swing hurts at most one victim. A collider that
    // neither strike affects returns false and the next is tried.
    return std::ranges::any_of(CollidersInReach(), [&](Collider* collider) {
        if (!blow.StrikeHealth(*collider) && !blow.StrikeVeskoHealth(*collider)) return false;
        // A human's health shows nothing; it is the body that bleeds and reels.
        if (auto* part = collider->GetComponent<IBodyPart>()) {
            blow.Wound(*part, *collider, true);
        } else {
            KnockBack(*collider);
        }
        return true;
    });
}

// A held weapon has no solid collider, so nothing else would move what it hits.
void MeleeBase::KnockBack(const Collider& victim) const {
    // With a knockback of (4, 1), a weapon whose forward axis points to negative z pushes by (-4,
    // 1).
    const float facing = GetTransform().Forward().z < 0.0f ? -1.0f : 1.0f;
    Rigidbody* body = victim.AttachedRigidbody();
    if (body != nullptr) body->AddForce({_knockback.x * facing, _knockback.y, 0.0f}, ForceMode::Impulse);
}

void MeleeBase::OnValidate() {
    WeaponBase::OnValidate();
    _meleeData = dynamic_cast<const MeleeDataSO*>(WeaponData());
    if (WeaponData() != nullptr && _meleeData == nullptr) {
        throw ContentError("a hand weapon's weaponData must be a MeleeDataSO");
    }
}

std::vector<Collider*> MeleeBase::CollidersInReach() const {
    const Bounds bounds = _hitCollider->WorldBounds();
    if (const auto* sphere = _hitCollider->As<SphereCollider>()) {
        return Physics3D::OverlapSphere(bounds.center, sphere->Radius(), HittableLayers());
    }
    if (const auto* box = _hitCollider->As<BoxCollider>()) {
        return Physics3D::OverlapBox(bounds.center, bounds.extents, box->GetTransform().Rotation(), HittableLayers());
    }
    // Other shapes reach nothing, so MeleeHit returns false for them.
    return {};
}

}  // namespace game
