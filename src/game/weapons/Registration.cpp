/*
 * Makes the weapon data assets and components known to an engine registry, in a single function
 * that takes them group by group.
 */
#include "game/weapons/Registration.h"

#include "engine/content/Registry.h"
#include "game/weapons/BomberAttachmentWeapon.h"
#include "game/weapons/FollowRotation.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/MeleeBase.h"
#include "game/weapons/ShieldBase.h"
#include "game/weapons/UnarmedWeapon.h"
#include "game/weapons/beam/BeamBase.h"
#include "game/weapons/bullets/Bullet.h"
#include "game/weapons/bullets/Rocket.h"
#include "game/weapons/bullets/VeskoPlayBullet.h"
#include "game/weapons/bullets/VeskoPlayLaserBullet.h"
#include "game/weapons/bullets/VeskoPlayRocket.h"
#include "game/weapons/data/AttachmentDataSO.h"
#include "game/weapons/data/BulletDataSO.h"
#include "game/weapons/data/GunDataSO.h"
#include "game/weapons/data/MeleeDataSO.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "game/weapons/explosions/VeskoExplosionAfterTime.h"
#include "game/weapons/interaction/EquipRenderQueue.h"
#include "game/weapons/interaction/RotateGun.h"
#include "game/weapons/interaction/VeskoPlayWeaponInteractionController.h"
#include "game/weapons/interaction/WeaponInteractionController.h"
#include "game/weapons/machinery/CustomJointBreaker.h"
#include "game/weapons/machinery/EXP_Conveyor.h"
#include "game/weapons/machinery/TankEntityInteraction.h"
#include "game/weapons/machinery/TankRecoil.h"

namespace game {

void RegisterWeapons(engine::Registry& registry) {
    // Weapons point at these through weaponData. GunBase and MeleeBase check in OnValidate that
    // theirs is a GunDataSO or a MeleeDataSO.
    registry.Assets<AttachmentDataSO, BulletDataSO, GunDataSO, MeleeDataSO>();
    // WeaponBase is not in the list: it has pure virtual methods, so no object can be a plain
    // WeaponBase. Guns, vests and hand weapons take in its fields through Base<WeaponBase>() in
    // their Describe.
    registry.Components<BomberAttachmentWeapon, GunBase, MeleeBase, ShieldBase, UnarmedWeapon>();
    // These two work together: the slot requires a FollowRotation on its gun pivot when it
    // switches the following on or off.
    registry.Components<FollowRotation, HeldWeaponManager>();
    // HeldWeaponManager requires a WeaponInteractionController on each weapon it takes.
    registry
        .Components<EquipRenderQueue, RotateGun, VeskoPlayWeaponInteractionController, WeaponInteractionController>();
    // GunBase names none of these kinds; it spawns the template that its bullet data gives.
    registry.Components<Bullet, Rocket, VeskoPlayBullet, VeskoPlayLaserBullet, VeskoPlayRocket>();
    registry.Components<VeskoExplosion, VeskoExplosionAfterTime>();
    registry.Components<BeamBase>();
    registry.Components<CustomJointBreaker, EXP_Conveyor, TankEntityInteraction, TankRecoil>();
}

}  // namespace game
