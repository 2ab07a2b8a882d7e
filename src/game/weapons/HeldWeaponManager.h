#pragma once

#include "game/weapons/UnarmedWeapon.h"
#include "game/weapons/WeaponBase.h"

namespace game {

/// A character's weapon slot, on its root object. It holds at most one weapon.
class HeldWeaponManager : public Component {
public:
    static void Describe(Fields<HeldWeaponManager>& fields);

    /// Puts the weapon's grip on the pivot for its kind, and drops the weapon held before.
    void EquipWeapon(WeaponBase& newWeapon);
    void DropWeapon(bool useableAgain);

    /// For a character that lost its weapon arm: the weapon falls and soon vanishes, and no other is accepted.
    void DisableWeaponUsage();
    /// The slot keeps what it holds and accepts nothing else.
    void RemoveEquipability() { _canHoldWeapon = false; }

    void UseWeapon();
    /// Sets off a bomber vest, for a holder that has no attack clip to do it.
    void UseWornWeapon();
    /// Deals one blow if the held weapon is a hand weapon, for a holder whose swing is a plain clip.
    void UseMeleeWeapon();
    void AllowUseOfWeapon();
    /// Fires the held weapon if it is a gun.
    void UseGunAuto(bool autoReload);
    /// Also true for a shield and for bare hands.
    bool WeaponIsMelee() const;

    /// The listener hears of an equip and of the held weapon's end, but not of a drop.
    template <class Owner, class Method>
    void SubscribeWeaponSwitched(Owner* owner, Method method) {
        _weaponChanged.Add(owner, method);
    }

    void MakeWeaponFollowParentRotation();
    void StopWeaponFollowParentRotation();

    /// Null while the slot is empty.
    WeaponBase* CurrentWeapon() const { return _weapon.Get(); }
    WeaponType CurrentWeaponType() const { return _weapon ? _weapon->GetWeaponType() : WeaponType::None; }
    LayerMask HittableLayers() const { return _hittableLayers; }
    UnarmedWeapon* Unarmed() const { return _unarmed.Get(); }

private:
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    Transform& PivotFor(WeaponBase& weapon) const;
    void Watch(WeaponBase& weapon);
    void StopWatching(WeaponBase& weapon);
    void Throw(WeaponBase& weapon) const;
    void WeaponDeleted();
    void WeaponLost();

    Ref<Transform> _meleePivot;
    Ref<Transform> _bodyAttachmentPivot;
    Ref<Transform> _gunPivot;  // also for shields
    LayerMask _hittableLayers;
    Ref<WeaponBase> _weapon;
    Ref<UnarmedWeapon> _unarmed;
    Ref<SpawnableEntity> _entity;
    Event<> _weaponChanged;
    bool _canHoldWeapon = true;
};

}  // namespace game
