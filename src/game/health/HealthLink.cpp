/*
 * Ties two healths on one object together by listening to the events of both. OnValidate picks the
 * leader and copies its pools, and Awake subscribes in both directions. A flag stops damage and
 * heals from echoing, while deaths rely on the dead check.
 */
#include "game/health/HealthLink.h"

#include <utility>

#include "engine/content/Fields.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

void HealthLink::Describe(Fields<HealthLink>& fields) {
    fields.Setting("lead", &HealthLink::_lead);
}

void HealthLink::OnValidate() {
    _leader = GetComponent<VeskoPlayHealth>();
    _follower = GetComponent<Health>();
    if (!_leader || !_follower) throw ContentError("a HealthLink needs a Health and a VeskoPlayHealth beside it");
    if (_lead == HealthFamily::Health) std::swap(_leader, _follower);
    // Has to happen before Start, which fills the current health from the initial one.
    _follower->Follow(*_leader);
}

void HealthLink::Awake() {
    Mirror(*_leader, *_follower);
    Mirror(*_follower, *_leader);
}

// Both healths are on the link's own object, so they last as long as its listeners.
void HealthLink::Mirror(HealthBase& from, HealthBase& to) {
    from.OnDamageEvent.Add(
        this, [this, &to](float damage, DamageType damageType) { Pass([&] { to.Damage(damage, damageType); }); });
    from.OnHealEvent.Add(this, [this, &to](float heal) { Pass([&] { to.Heal(heal); }); });
    from.OnDeathEvent.Add(this, [&to] {
        if (!to.IsDead()) to.Kill(DamageType::Regular);
    });
}

void HealthLink::Pass(const std::function<void()>& change) {
    // A hit of 10 on the leader sets the flag and damages the follower, whose own event returns
    // here, so the leader loses 10 and not 20.
    if (std::exchange(_mirroring, true)) return;
    Guarded(change);
    _mirroring = false;
}

}  // namespace game
