/*
 * Turns a melee collider touching something into damage on the health or body part that it belongs
 * to. The constructor looks up the attacker's two healths once, and the strikes compare each
 * victim with them to spare the attacker. Punch builds a short-lived blow from a sphere and offers
 * it the overlapping colliders in turn.
 */
#include "game/weapons/hits/Blow.h"

#include <algorithm>

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/hits/IBodyPart.h"
#include "game/weapons/hits/ISoldierLimb.h"

namespace game {
namespace {

/// A health beside a limb health of the other family is only linked to it, and leaves blows to that one, which knows
/// its owner and bleeds.
bool LeavesBlowsToItsLimb(Component& health) {
    // Equal when no limb sits beside the health (both null) or when the health is that limb
    // itself.
    return health.GetComponent<ISoldierLimb>() != health.As<ISoldierLimb>();
}

bool IsLimbOf(const ISoldierLimb* limb, const Component* owner) {
    return limb != nullptr && owner != nullptr && limb->OwnerHealth() == owner;
}

}  // namespace

Blow::Blow(const Component& attacker, const Collider& volume, float damage)
    : _ownHealth(attacker.GetComponentInParent<Health>()),
      _ownVeskoHealth(attacker.GetComponentInParent<VeskoPlayHealth>()),
      _volume(volume),
      _damage(damage) {}

template <class Family>
bool Blow::Strike(Collider& collider, const Family* own) const {
    auto* health = collider.GetComponentInParent<Family>();
    // An attacker without a health of this family passes null for own, which matches no victim, so
    // nobody is spared.
    if (health == nullptr || health == own || LeavesBlowsToItsLimb(*health)) return false;
    if (IsLimbOf(health->template As<ISoldierLimb>(), own)) return false;

    health->DamageFromMelee(_damage, _volume.GetTransform(), PointOn(collider), collider);
    return true;
}

bool Blow::StrikeHealth(Collider& collider) const {
    return Strike(collider, _ownHealth);
}

bool Blow::StrikeVeskoHealth(Collider& collider) const {
    return Strike(collider, _ownVeskoHealth);
}

void Blow::Wound(IBodyPart& part, const Collider& collider, bool push) const {
    part.BodyPartDamageMelee(_damage, PointOn(collider), -_volume.GetTransform().Right(), push);
}

bool Blow::Punch(const Component& attacker, const SphereCollider& hitbox, LayerMask layers, float damage) {
    const Blow blow(attacker, hitbox, damage);
    // A Health is tried before a body part, and a VeskoPlayHealth last. The null tests skip a
    // family the attacker lacks, which the strikes themselves would still hit.
    const auto lands = [&](Collider* collider) {
        if (blow._ownHealth != nullptr && blow.StrikeHealth(*collider)) return true;
        if (auto* part = collider->GetComponentInParent<IBodyPart>()) {
            blow.Wound(*part, *collider, true);
            return true;
        }
        return blow._ownVeskoHealth != nullptr && blow.StrikeVeskoHealth(*collider);
    };
    // any_of stops at the first collider that takes the blow, so one punch hurts one victim at
    // most.
    return std::ranges::any_of(Physics3D::OverlapSphere(hitbox.WorldCenter(), hitbox.Radius(), layers), lands);
}

Vec3 Blow::PointOn(const Collider& collider) const {
    return collider.ClosestPoint(_volume.WorldCenter());
}

}  // namespace game
