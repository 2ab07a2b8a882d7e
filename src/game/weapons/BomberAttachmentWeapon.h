#pragma once

#include "game/weapons/WeaponBase.h"

namespace game {

class ExplosiveEntity;
class Health;

/// An explosive vest. Using it kills the wearer and sets it off; its own death kills the wearer too.
class BomberAttachmentWeapon : public WeaponBase {
public:
    static void Describe(Fields<BomberAttachmentWeapon>& fields);

    bool CanUse() const override { return true; }
    void TryUse() override;
    void AllowUse() override {}

    void SetExplode(bool explode) { _explode = explode; }

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void KillWearer();

    Ref<ExplosiveEntity> _explosiveEntity;
    bool _explode = false;
    Ref<Health> _health;
};

}  // namespace game
