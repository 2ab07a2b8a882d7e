#pragma once

#include "game/core/Prelude.h"
#include "game/health/DamageType.h"
#include "game/health/IBullet.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// The rule that both health families share: a main pool, a fragile pool for impacts, and a single death.
/// Attackers look for one family, `Health` or `VeskoPlayHealth`; neither is found as the other.
class HealthBase : public Component {
public:
    static void Describe(Fields<HealthBase>& fields);

    bool IsDead() const { return _isDead; }
    float CurrentHealth() const { return _currentHealth; }
    /// A fraction of the maximum, not clamped.
    float CurrentHealthPercent() const { return _currentHealth / _maxHealth; }

    bool CanCollide() const { return _canCollide; }
    void SetCanCollide(bool canCollide) { _canCollide = canCollide; }
    /// Whether hits on this health count.
    virtual bool IsCollidable() const { return _canCollide; }

    virtual void DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet, Collider& hitCol);
    virtual void DamageFromMelee(float damage, Transform& meleeObject, const Vec3& hitSpot, Collider& hitCol);
    virtual void Damage(float damage, DamageType damageType);
    void Heal(float heal);
    /// Keeps the fraction of health that is left.
    void SetNewMaxHealth(float maxHealth);
    /// Does nothing to a dead health.
    virtual void Kill(DamageType damageType);
    /// Before the start: takes the pools of the health that this one is linked to, and leaves the object's fate at
    /// death to that one.
    void Follow(const HealthBase& leader);

    Event<float, DamageType> OnDamageEvent;
    Event<float> OnHealEvent;
    /// Raised once, and then emptied.
    Event<> OnDeathEvent;

protected:
    void Start() override;

    float FragileHealth() const { return _fragileHealth; }
    void DrainFragile(float damage, DamageType damageType);

private:
    float _fragileHealth = 100.0f;
    float _initialHealth = 100.0f;
    float _maxHealth = 100.0f;
    bool _destroyOnDeath = true;
    bool _disableOnDeath = false;  // only read when the object is not destroyed
    float _currentHealth = 0.0f;   // filled at the start
    bool _isDead = false;
    bool _canCollide = true;
};

}  // namespace game
