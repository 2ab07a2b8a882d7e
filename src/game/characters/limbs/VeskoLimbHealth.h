/*
 * Adds blood from one configured particle effect to the limbs of the `VeskoPlayHealth` family. A
 * collision first draws blood and then goes on to the family's own handling of the damage. The
 * entity through which the effect is spawned is settled during validation.
 */
#pragma once

#include "game/characters/Blood.h"
#include "game/characters/limbs/LimbHealth.h"
#include "game/effects/ParticleId.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// A limb of the `VeskoPlayHealth` family. It has a blood effect of its own, which impacts draw too and lasers do not.
template <class Identity>
class VeskoLimbHealth : public LimbHealth<VeskoPlayHealth, Identity> {
public:
    static void Describe(Fields<VeskoLimbHealth>& fields) {
        fields.template Base<LimbHealth<VeskoPlayHealth, Identity>>();
        fields.Setting("entity", &VeskoLimbHealth::_entity);
        fields.Setting("bloodParticleID", &VeskoLimbHealth::_bloodParticleID);
    }

    // Only the first contact bleeds, however many there are. A collision without contacts draws no
    // blood but still passes on its damage.
    void DamageFragile(float damage, const Collision& collision) override {
        if (!collision.contacts.empty()) {
            const ContactPoint& contact = collision.contacts.front();
            SpawnBlood(contact.point, BloodRotation(contact.normal, this->GetTransform()), this->GetTransform());
        }
        VeskoPlayHealth::DamageFragile(damage, collision);
    }

private:
    void OnValidate() override {
        LimbHealth<VeskoPlayHealth, Identity>::OnValidate();
        // An entity set in content wins; the search through the parents is only the fallback.
        if (!_entity) _entity = this->template GetComponentInParent<SpawnableEntity>();
        if (_bloodParticleID.empty()) throw ContentError("a limb's health needs its bloodParticleID");
    }

    void SpawnBlood(const Vec3& position, const Quat& rotation, Transform& parent) const override {
        SpawnBloodEffect(*_entity, _bloodParticleID, position, rotation, parent);
    }

    Ref<SpawnableEntity> _entity;
    // Content may replace this name, but validation rejects an empty one.
    ParticleId _bloodParticleID{"vesko_blood"};
};

}  // namespace game
