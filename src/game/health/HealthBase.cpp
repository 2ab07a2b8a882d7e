/*
 * Keeps a main and a fragile pool that both lead to one death. Bullet and melee hits go through
 * Damage and impacts through DrainFragile, and either one calls Kill when its pool reaches zero.
 * Kill marks the health dead before it tells anyone, so a repeated call returns early.
 */
#include "game/health/HealthBase.h"

#include "engine/content/Fields.h"

namespace game {

void HealthBase::Describe(Fields<HealthBase>& fields) {
    // Shares are taken of the maximum and of the fragile pool as it starts, and a life that starts empty ends at the
    // first touch.
    fields.Setting("fragileHealth", &HealthBase::_fragileHealth, Range::Above(0.0));
    fields.Setting("initialHealth", &HealthBase::_initialHealth, Range::Above(0.0));
    fields.Setting("maxHealth", &HealthBase::_maxHealth, Range::Above(0.0));
    fields.Setting("destroyOnDeath", &HealthBase::_destroyOnDeath);
    fields.Setting("disableOnDeath", &HealthBase::_disableOnDeath);
    fields.Setting("onDeathEvent", &HealthBase::OnDeathEvent);
    fields.State("currentHealth", &HealthBase::_currentHealth);
    fields.State("isDead", &HealthBase::_isDead);
    fields.State("canCollide", &HealthBase::_canCollide);
    fields.Operation("SetCanCollide", &HealthBase::SetCanCollide);
    fields.Operation("Damage", &HealthBase::Damage);
    fields.Operation("Heal", &HealthBase::Heal);
    fields.Operation("Kill", &HealthBase::Kill);
}

void HealthBase::Start() {
    // The fragile pool has no such copy: DrainFragile lowers the setting's own field.
    _currentHealth = _initialHealth;
}

void HealthBase::DamageFromBullet(float damage, const Vec3& /*hitSpot*/, const IBullet& /*bullet*/,
                                  Collider& /*hitCol*/) {
    Damage(damage, DamageType::Bullet);
}

void HealthBase::DamageFromMelee(float damage, Transform& /*meleeObject*/, const Vec3& /*hitSpot*/,
                                 Collider& /*hitCol*/) {
    Damage(damage, DamageType::Melee);
}

void HealthBase::Damage(float damage, DamageType damageType) {
    _currentHealth -= damage;
    // Raised between the subtraction and the death check, so listeners see the lowered health,
    // possibly below zero, and hear of the hit before the death.
    OnDamageEvent.Raise(damage, damageType);
    if (_currentHealth <= 0.0f && !_isDead) Kill(damageType);
}

void HealthBase::DrainFragile(float damage, DamageType damageType) {
    _fragileHealth -= damage;
    if (_fragileHealth <= 0.0f && !_isDead) Kill(damageType);
}

void HealthBase::Heal(float heal) {
    _currentHealth += heal;
    // Listeners get the amount asked for, not the gain: healing 30 at 90 of 100 reports 30 and
    // ends at 100.
    OnHealEvent.Raise(heal);
    _currentHealth = std::min(_currentHealth, _maxHealth);
}

void HealthBase::SetNewMaxHealth(float maxHealth) {
    // Read before the maximum changes. At 50 of 100, a new maximum of 200 gives 0.5 and so a
    // health of 100.
    const float percent = CurrentHealthPercent();
    _currentHealth = percent * maxHealth;
    _maxHealth = maxHealth;
    Log::Debug("Health percent was {} and now health is {} with a max health of {}", percent, _currentHealth,
               _maxHealth);
}

void HealthBase::Follow(const HealthBase& leader) {
    _initialHealth = leader._initialHealth;
    _maxHealth = leader._maxHealth;
    _fragileHealth = leader._fragileHealth;
    // The object is shared, so the leader's settings alone decide whether it is destroyed or
    // disabled.
    _destroyOnDeath = false;
    _disableOnDeath = false;
}

void HealthBase::Kill(DamageType /*damageType*/) {
    if (_isDead) return;
    _isDead = true;
    // Drops the overshoot: a hit of 30 at 10 leaves -20 until this line.
    _currentHealth = 0.0f;
    OnDeathEvent.Raise();
    OnDeathEvent.Clear();
    if (_destroyOnDeath) {
        Destroy(GetGameObject());
    } else if (_disableOnDeath) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace game
