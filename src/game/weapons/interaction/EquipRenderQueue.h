#pragma once

#include "game/weapons/WeaponBase.h"

namespace game {

/// Gives a weapon's picture its first sorting priority back whenever the weapon changes hands.
class EquipRenderQueue : public Component {
public:
    static void Describe(Fields<EquipRenderQueue>& fields);

    void ChangeRenderQueueToEquipped() { ChangeRenderQueueToDefault(); }
    void ChangeRenderQueueToDefault();

private:
    void OnValidate() override;
    void Awake() override;

    Ref<WeaponBase> _entity;
    int _originalRenderQueue = 0;
};

}  // namespace game
