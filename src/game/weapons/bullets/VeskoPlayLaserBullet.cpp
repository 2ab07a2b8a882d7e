/*
 * Gives a body part the nominal damage but a health the varied one, and asks for a ricochet on
 * flesh too, which the base does not.
 */
#include "game/weapons/bullets/VeskoPlayLaserBullet.h"

#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {

void VeskoPlayLaserBullet::HandleRealHit(const RaycastHit& hit) {
    if (auto* part = hit.collider->GetComponent<IBodyPart>())
        part->BodyPartHitByLaser(_damageOutput, hit.point, hit.normal);
    Ricochet(hit);
    if (auto* health = VulnerableHealth(hit))
        health->DamageFromLaser(DrawDamage(), hit.point, hit.normal, hit.GetTransform());
    SetOffAndPush(hit);
}

}  // namespace game
