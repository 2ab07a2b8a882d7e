/*
 * Sets off an explosive that is worn as a weapon, and takes the wearer with it. TryUse kills the
 * wearer and then detonates, whether a use or the _explode flag led to it, while the vest's own
 * death event runs only the kill.
 */
#include "game/weapons/BomberAttachmentWeapon.h"

#include "engine/content/Fields.h"
#include "game/entities/explosives/ExplosiveEntity.h"
#include "game/health/Health.h"

namespace game {

void BomberAttachmentWeapon::Describe(Fields<BomberAttachmentWeapon>& fields) {
    fields.Base<WeaponBase>();
    fields.Setting("explode", &BomberAttachmentWeapon::_explode);
    fields.Operation("SetExplode", &BomberAttachmentWeapon::SetExplode);
}

void BomberAttachmentWeapon::TryUse() {
    // The wearer comes first, while Holder() still names it: a weapon that is destroyed clears its
    // holder.
    KillWearer();
    _explosiveEntity->Detonate();
}

void BomberAttachmentWeapon::OnValidate() {
    WeaponBase::OnValidate();
    if (GetComponent<ExplosiveEntity>() == nullptr) throw ContentError("a bomber vest needs an ExplosiveEntity");
}

void BomberAttachmentWeapon::Awake() {
    _explosiveEntity = GetComponent<ExplosiveEntity>();
    WeaponBase::Awake();
}

// Takes the place of the entity's start, so a vest is never flipped on spawning.
void BomberAttachmentWeapon::Start() {
    _explosiveEntity->SetParticleManager(GetParticlesManager());
    _health = GetComponent<Health>();
    if (_health) _health->OnDeathEvent.Add(this, &BomberAttachmentWeapon::KillWearer);
}

void BomberAttachmentWeapon::Update() {
    if (_explode) TryUse();
}

void BomberAttachmentWeapon::KillWearer() {
    // Unsubscribed before the kill, so that a vest that dies in consequence does not come back
    // here through its event.
    if (_health) _health->OnDeathEvent.Remove(this, &BomberAttachmentWeapon::KillWearer);
    if (Holder() == nullptr) return;
    if (auto* wearer = Holder()->GetComponent<Health>()) wearer->Kill(DamageType::Explosion);
}

}  // namespace game
