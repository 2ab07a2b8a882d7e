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
}

bool MeleeBase::MeleeHit() {
    if (Holder() == nullptr || !_hitCollider || _meleeData == nullptr) return false;

    const Blow blow(*Holder(), *_hitCollider, _meleeData->GetBaseDamage());
    return std::ranges::any_of(CollidersInReach(), [&](Collider* collider) {
        if (!blow.StrikeHealth(*collider)) return blow.StrikeVeskoHealth(*collider);
        // A human's health shows nothing; it is the body that bleeds and reels.
        if (auto* part = collider->GetComponent<IBodyPart>()) blow.Wound(*part, *collider, true);
        return true;
    });
}

void MeleeBase::Awake() {
    WeaponBase::Awake();
    _meleeData = dynamic_cast<const MeleeDataSO*>(WeaponData());
}

std::vector<Collider*> MeleeBase::CollidersInReach() const {
    const Bounds bounds = _hitCollider->WorldBounds();
    if (const auto* sphere = _hitCollider->As<SphereCollider>()) {
        return Physics3D::OverlapSphere(bounds.center, sphere->Radius(), HittableLayers());
    }
    if (const auto* box = _hitCollider->As<BoxCollider>()) {
        return Physics3D::OverlapBox(bounds.center, bounds.extents, box->GetTransform().Rotation(), HittableLayers());
    }
    return {};
}

}  // namespace game
