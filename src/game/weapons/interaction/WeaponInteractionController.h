#pragma once

#include "game/entities/EntityInteractionController.h"

namespace game {

class HeldWeaponManager;
class WeaponBase;

/// The player's actions on a weapon, and the search for a character to hand it to.
class WeaponInteractionController : public EntityInteractionController {
public:
    static void Describe(Fields<WeaponInteractionController>& fields);

    /// Hands the weapon to the first empty-handed character that it touches, or else to the nearest armed one.
    void CheckForEquip();
    static HeldWeaponManager* GetWeaponManager(const Collider& collider);

    template <class Owner, class Method>
    void SubscribeWeaponDelete(Owner* owner, Method method) {
        _deleteEvent.Add(owner, method);
    }

    template <class Owner, class Method>
    void UnsubscribeWeaponDelete(Owner* owner, Method method) {
        _deleteEvent.Remove(owner, method);
    }

    /// A held weapon turns with its holder and ignores this.
    void FlipEvent() override;

    /// A held weapon can only be deleted; a free one offers every action.
    void EnableEquippedOptions();
    void EnableUnEquippedOptions();

private:
    void Awake() override;

    HeldWeaponManager* FindTaker() const;
    void OfferActions(bool free);

    Vec3 _assignableBoxPadding;
    LayerMask _assignableLayers;
    Ref<WeaponBase> _weaponBase;
};

}  // namespace game
