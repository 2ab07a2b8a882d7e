/*
 * Answers the loss of a boss part with two effects, one where it tears off and one where it bursts
 * after a random time in flight. The health component on the same object raises the event, Toss
 * throws the body, and a routine ends the flight by hiding the part and disabling the body.
 */
#include "game/slingshot/boss/BossScrap.h"

#include "engine/async/Routines.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Collider2D.h"

namespace game {

void BossScrap::Describe(Fields<BossScrap>& fields) {
    fields.Setting("tearEffect", &BossScrap::_tearEffect);
    fields.Setting("burstEffect", &BossScrap::_burstEffect);
    fields.Setting("sidewaysSpeed", &BossScrap::_sidewaysSpeed);
    fields.Setting("upwardSpeed", &BossScrap::_upwardSpeed);
    fields.Setting("spin", &BossScrap::_spin);
    fields.Setting("flightTime", &BossScrap::_flightTime, Range::AtLeast(0));
}

void BossScrap::OnValidate() {
    if (!_tearEffect || !_burstEffect) {
        throw ContentError("the boss's scrap needs its \"tearEffect\" and \"burstEffect\"");
    }
}

void BossScrap::Awake() {
    RequireComponent<RazirEvidadiBossHealth>().OnPartLost.Add(this, &BossScrap::Toss);
}

void BossScrap::Toss(MegaBossPart& part, Rigidbody2D& body) {
    Instantiate(_tearEffect, {.position = WithZ(body.Position())});
    // Velocities are set and not added, so the body's earlier motion has no influence on the
    // throw.
    body.SetVelocity({Random::Range(_sidewaysSpeed), Random::Range(_upwardSpeed)});
    body.SetAngularVelocity(Random::Range(_spin));
    StartRoutine(*this, BurstInFlight(part, body));
}

Task<> BossScrap::BurstInFlight(Ref<MegaBossPart> part, Ref<Rigidbody2D> body) {
    co_await Delay(Random::Range(_flightTime));
    // The centre is in the body's own space; TransformPoint takes it into the world, however far
    // the body has moved and spun by then.
    const Vec2 middle = body->RequireComponent<Collider2D>().Center();
    Instantiate(_burstEffect, {.position = body->GetTransform().TransformPoint(WithZ(middle))});
    part->Hide();
    body->SetEnabled(false);
}

}  // namespace game
