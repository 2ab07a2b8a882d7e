/*
 * Counts falls that follow soon after a get-up and, once there are enough, holds the ragdoll down
 * while others lie around it. Puppet events feed the count, and a routine then looks at the
 * surroundings until the behaviour leaves its unpinned state.
 */
#include "game/ragdoll3d/StayDownInPile.h"

#include <set>

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/puppet/MuscleCollisionBroadcaster.h"

namespace game {
namespace {

constexpr float kSecondsToCountAsUp = 4.0f;  // from the start of a get-up
constexpr float kSecondsBetweenLooks = 0.5f;

}  // namespace

void StayDownInPile::Describe(Fields<StayDownInPile>& fields) {
    fields.Setting("attempts", &StayDownInPile::_attempts, Range::AtLeast(0));
    // A pile of none would keep a lone ragdoll down for good.
    fields.Setting("pileSize", &StayDownInPile::_pileSize, Range::AtLeast(1));
    fields.Setting("reach", &StayDownInPile::_reach, Range::AtLeast(0));
    fields.State("failures", &StayDownInPile::_failures);
}

void StayDownInPile::Awake() {
    _behaviour = RequireComponent<BehaviourCustomPuppet>();
    for (PuppetEvent* getUp : {&_behaviour->onGetUpProne, &_behaviour->onGetUpSupine}) {
        getUp->callbacks.Add(this, [this] { _lastGetUpTime = Time::Now(); });
    }
    _behaviour->onLoseBalance.callbacks.Add(this, &StayDownInPile::CountFall);
}

void StayDownInPile::CountFall() {
    // A get-up at 10 s and a fall at 13 s count as a failure; a fall at 15 s resets the count. The
    // first fall also gives 0, since the last get-up starts at minus infinity.
    _failures = Time::Now() - _lastGetUpTime < kSecondsToCountAsUp ? _failures + 1 : 0;
    if (_failures >= _attempts) StartRoutine(*this, WaitForRoom());
}

Task<> StayDownInPile::WaitForRoom() {
    do {
        co_await Delay(kSecondsBetweenLooks);
        // Repeated at each look, so the ragdoll may rise once the pile has thinned out.
        if (IsInPile()) _behaviour->PostponeGetUp();
    } while (_behaviour->GetState() == BehaviourCustomPuppet::State::Unpinned);
}

bool StayDownInPile::IsInPile() const {
    const Puppet& own = _behaviour->GetPuppet();
    if (own.Muscles().empty()) return false;
    // A set counts a puppet once, however many of its limbs are within reach.
    std::set<const Puppet*> near;
    for (const Collider* collider : Physics3D::OverlapSphere(own.Muscles()[0].Body().Position(), _reach)) {
        const auto* limb = collider->GetComponent<MuscleCollisionBroadcaster>();
        const Puppet* other = limb != nullptr ? limb->GetPuppet() : nullptr;
        if (other != nullptr && other != &own && !other->IsPinned()) near.insert(other);
    }
    return std::ssize(near) >= _pileSize;
}

}  // namespace game
