#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/LayerName.h"
#include "engine/physics3d/ConfigurableJoint.h"
#include "game/characters/limbs/WholeBodyHealth.h"
#include "game/core/NeededSettings.h"

namespace game {

/// The health of one limb of an active ragdoll. Its pools are its own, and its death has the whole body sever it.
template <class Family, class Identity>
class LimbHealth : public Family {
public:
    static void Describe(Fields<LimbHealth>& fields) {
        fields.template Base<Family>();
        fields.Setting("baseHealth", &LimbHealth::_baseHealth);
        fields.Setting("muscleConfigJoint", &LimbHealth::_muscleConfigJoint);
        fields.Setting("detachedLayerName", &LimbHealth::_detachedLayerName);
    }

    const Identity& Part() const { return _part; }
    /// Null once the limb has been severed.
    ConfigurableJoint* MuscleConfigJoint() const { return _muscleConfigJoint.Get(); }
    const std::string& DetachedLayerName() const { return _detachedLayerName; }

    bool IsCollidable() const override { return _baseHealth->CanCollide(); }

    void DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet, Collider& hitCol) override {
        SpawnBlood(hitSpot, bullet.FlightRotation(), hitCol.GetTransform());
        this->Damage(damage, DamageType::Bullet);
    }

    void DamageFromMelee(float damage, Transform& meleeObject, const Vec3& hitSpot, Collider& hitCol) override {
        SpawnBlood(hitSpot, meleeObject.Rotation(), hitCol.GetTransform());
        this->Damage(damage, DamageType::Melee);
    }

protected:
    /// Content need not name the owner above the limb or the joint beside it.
    void OnValidate() override {
        Family::OnValidate();
        if (!_baseHealth) _baseHealth = this->template GetComponentInParent<WholeBodyHealth<Family, Identity>>();
        if (!_muscleConfigJoint) _muscleConfigJoint = this->template GetComponent<ConfigurableJoint>();

        if (IsLonePiece(*this)) return;
        if (!_baseHealth) throw ContentError("a limb's health needs the baseHealth of its body");
        if (!_muscleConfigJoint) throw ContentError("a limb's health needs its muscleConfigJoint");
    }

    void Awake() override {
        Family::Awake();
        this->OnDeathEvent.Add(this, &LimbHealth::Detach);
    }

    virtual void SpawnBlood(const Vec3& position, const Quat& rotation, Transform& parent) const = 0;

    Ref<WholeBodyHealth<Family, Identity>> _baseHealth;
    Identity _part{};

private:
    /// A refusal ends only this listener: it is logged, and the rest of the limb's death goes on.
    void Detach() { _baseHealth->DetachPart(this); }

    Ref<ConfigurableJoint> _muscleConfigJoint;
    LayerName _detachedLayerName = std::string("Detached");
};

}  // namespace game
