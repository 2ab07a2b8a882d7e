#pragma once

#include "engine/physics3d/Physics3D.h"
#include "game/effects/ParticlesManager.h"
#include "game/entities/SpawnableEntity.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/hits/IBodyPart.h"
#include "game/weapons/hits/ISoldierLimb.h"
#include "support/EngineTest.h"

namespace testing_support {

/// A body part that notes what is done to it.
class NotingPart : public engine::Component, public game::IBodyPart {
public:
    void BodyPartHitByBullet(const engine::RaycastHit& /*hit*/) override { ++bullets; }
    void BodyPartHitByLaser(float damage, const engine::Vec3& /*point*/, const engine::Vec3& /*normal*/) override {
        burns += damage;
    }
    void BodyPartDamageMelee(float damage, const engine::Vec3& /*pos*/, const engine::Vec3& /*normal*/,
                             bool addForce) override {
        wounds += damage;
        pushed = addForce;
    }
    void KnockOut(float knockEffect) override { knockOut = knockEffect; }

    int bullets = 0;
    float burns = 0.0f;
    float wounds = 0.0f;
    bool pushed = false;
    float knockOut = -1.0f;
};

/// A limb's health whose owner is the health of its parent object.
template <class Family>
class LimbOfParent : public Family, public game::ISoldierLimb {
public:
    const engine::Component* OwnerHealth() const override {
        return this->GetGameObject().Parent()->template GetComponent<Family>();
    }
};

class PlainLimb : public LimbOfParent<game::Health> {};
class VeskoLimb : public LimbOfParent<game::VeskoPlayHealth> {};

/// A weightless world with effects, in which things hit each other.
class CombatTest : public EngineTest {
protected:
    CombatTest();

    /// Hands an entity the effects, as a spawner does.
    engine::GameObject& Spawned(engine::GameObject& object);

    /// A unit cube of mass 10 at that place, with further components written as the members of a JSON object.
    static engine::GameObject& Target(const engine::Vec2& position, const std::string& components);

    /// What the object's first health has lost of 100.
    static float Lost(const engine::GameObject& object);
    static engine::Vec3 VelocityOf(const engine::GameObject& object);

    static constexpr const char* kHealth = R"("Health": {"destroyOnDeath": false})";
    static constexpr const char* kVeskoHealth = R"("VeskoPlayHealth": {"destroyOnDeath": false})";
    static constexpr const char* kBodyPart = R"("NotingPart": {})";

    game::ParticlesManager _particles;
};

}  // namespace testing_support
