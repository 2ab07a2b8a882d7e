#pragma once

#include "game/entities/SpawnableEntity.h"
#include "game/weapons/data/WeaponDataSO.h"

namespace game {

/// Base of everything that a character can carry and use. A weapon is free, held, or dropped for good.
class WeaponBase : public SpawnableEntity {
public:
    static void Describe(Fields<WeaponBase>& fields);

    /// For the weapon slot, once it has put the weapon in place.
    void Equip(SpawnableEntity& entity);
    void UnEquip(bool stillEquippable);
    void AssignHittableLayers(LayerMask layers) { _hittableLayers = layers; }

    WeaponType GetWeaponType() const;
    const WeaponDataSO* WeaponData() const { return _weaponData; }
    /// The grip, which comes to lie on the holder's pivot.
    Transform& PivotPoint() const { return *_pivotPoint; }
    /// Null while the weapon is free.
    SpawnableEntity* Holder() const { return _holder.Get(); }
    bool Equippable() const { return _equippable; }

    void SetGhostMode(bool active) override;

    /// Automatic use: once when it is switched on, then every frame. All weapons but guns throw `NotImplemented`.
    virtual void OnActivate();
    virtual void ActivateUpdate();

    virtual bool CanUse() const = 0;
    virtual void TryUse() = 0;
    virtual void AllowUse() = 0;

    /// Raised when the weapon is destroyed while it is held.
    Event<> LostEvent;

protected:
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    LayerMask HittableLayers() const { return _hittableLayers; }

private:
    bool _keepNormalGhostMode = false;
    const WeaponDataSO* _weaponData = nullptr;
    Ref<Transform> _pivotPoint;
    LayerMask _hittableLayers;
    Event<> _equippedEvent;
    Event<> _unequipEvent;
    Ref<SpawnableEntity> _holder;
    bool _equippable = true;
};

}  // namespace game
