/*
 * Turns single uses and automatic fire into shots, paid for from a magazine count that Reload
 * fills from the gun's data. ActivateUpdate paces the automatic fire and goes through TryUse like
 * any other use. TryUse checks the count and calls Shoot, which runs the kick, flash, sound, case
 * and bullets in turn and then raises GunShotEvent.
 */
#include "game/weapons/GunBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/effects/DestructionContainer.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/ShotEffects.h"
#include "game/weapons/bullets/BulletBase.h"

namespace game {

void GunBase::Describe(Fields<GunBase>& fields) {
    fields.Base<WeaponBase>();
    fields.Setting("bulletSpawnPoint", &GunBase::_bulletSpawnPoint);
    fields.Setting("extraHittables", &GunBase::_extraHittables);
    fields.Setting("kickBackForce", &GunBase::_kickBackForce);
    fields.Setting("recoilAngle", &GunBase::_recoilAngle);
    fields.Setting("muzzlePoint", &GunBase::_muzzlePoint);
    fields.Setting("caseDropPoint", &GunBase::_caseDropPoint);
    fields.Setting("pfbCase", &GunBase::_pfbCase);
    fields.Setting("audioSource", &GunBase::_audioSource);
    fields.State("ammoInGun", &GunBase::_ammoInGun);
}

void GunBase::OnActivate() {
    // Back-dates the last shot by one interval, so that fire starts almost at once. With an
    // interval of 0.5 at time 10 this stores 9.5: a check at 10 sees a gap of exactly 0.5 and
    // still waits, and one at 10.02 fires.
    _lastActivationTime = Time::Now() - _gunData->RateOfUse();
}

void GunBase::ActivateUpdate() {
    if (Time::Now() - _lastActivationTime <= _gunData->RateOfUse()) return;
    if (!CanUse()) Reload();
    TryUse();
    // Counted from now and not from when the shot was due, so a slow frame delays later shots and
    // never causes a burst.
    _lastActivationTime = Time::Now();
}

void GunBase::TryUse() {
    if (!CanUse()) return;
    Shoot();
    // One round pays for the whole shot: with 6 rounds and a bullet count of 8, eight bullets fly
    // and 5 rounds remain.
    --_ammoInGun;
}

void GunBase::OnValidate() {
    WeaponBase::OnValidate();
    // A cast from null gives null, so missing data is refused here along with data of the wrong
    // type.
    _gunData = dynamic_cast<const GunDataSO*>(WeaponData());
    if (_gunData == nullptr) throw ContentError("a gun's weaponData must be a GunDataSO");
    if (!_bulletSpawnPoint) throw ContentError("a gun needs its bulletSpawnPoint");
    if (_pfbCase && !_caseDropPoint) throw ContentError("a gun that throws cases needs its caseDropPoint");
}

void GunBase::Awake() {
    WeaponBase::Awake();
    // Reads _gunData, which OnValidate finds, so validation has to run before this.
    Reload();
}

void GunBase::OnDestroy() {
    GunShotEvent.Clear();
    WeaponBase::OnDestroy();
}

void GunBase::Shoot() {
    if (Holder() != nullptr) {
        // A doomed gun is let go of instead of fired: no bullet leaves it and GunShotEvent stays
        // silent.
        if (GetGameObject().IsDoomed()) {
            Holder()->RequireComponent<HeldWeaponManager>().DropWeapon(true);
            return;
        }
        // Kept to held guns, because KickBack uses the parent and the holder without checking for
        // null.
        KickBack();
    }
    if (_muzzlePoint) ReplayMuzzleFlash(*_muzzlePoint);
    if (_audioSource) _audioSource->PlayOneShot(_gunData->ShootAudio());
    if (_pfbCase) ThrowCase(_pfbCase, *_caseDropPoint, &DestructionContainer::Container());
    for (int i = 0; i < _gunData->BulletCount(); ++i) FireBullet();
    GunShotEvent.Raise();
}

// The kick goes to the body that the holder's pivot is part of: a forearm, or a whole chicken.
void GunBase::KickBack() const {
    auto* pivotBody = GetGameObject().Parent()->GetComponentInParent<Rigidbody>();
    if (pivotBody == nullptr) return;

    const float impulse = Random::Range(_kickBackForce);
    // A drawn angle of 10 degrees becomes -10 for a flipped holder, which mirrors the kick.
    const float angle = Random::Range(_recoilAngle) * (Holder()->IsFlipped() ? -1.0f : 1.0f);
    const Vec3 direction = Normalized(AngleAxis(angle, kForward) * GetTransform().Up());
    pivotBody->AddForceAtPosition(direction * impulse, _bulletSpawnPoint->Position(), ForceMode::Impulse);
}

void GunBase::FireBullet() const {
    const BulletDataSO& data = _gunData->BulletData();
    BulletBase& bullet =
        Instantiate(data.BulletTemplate(), {_bulletSpawnPoint->Position(), _bulletSpawnPoint->Rotation()});
    bullet.Setup(data, _gunData->GetBaseDamage(), HittableLayers() | _extraHittables, Particles(), nullptr);

    const int spread = _gunData->RandomnessAngleInDegrees();
    // Each bullet draws its own angle, so the bullets of one shot fan out to both sides of the
    // barrel's line.
    TurnAboutOwnZ(bullet.GetTransform(), static_cast<float>(Random::Range(-spread, spread)));
}

// A gun that is built into a machine is never spawned itself, so it has only the machine's services.
IParticlesManager* GunBase::Particles() const {
    if (IParticlesManager* own = GetParticlesManager()) return own;
    const GameObject* mount = GetGameObject().Parent();
    const auto* machine = mount != nullptr ? mount->GetComponentInParent<SpawnableEntity>() : nullptr;
    // The bullet is handed null when the gun has no parent or sits in no spawnable entity.
    return machine != nullptr ? machine->GetParticlesManager() : nullptr;
}

}  // namespace game
