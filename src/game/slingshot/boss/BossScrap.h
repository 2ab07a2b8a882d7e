#pragma once

#include "engine/async/Task.h"
#include "engine/content/Template.h"
#include "game/slingshot/boss/RazirEvidadiBossHealth.h"

namespace game {

/// Tosses each part that the boss loses into the air and blows it up there. Such a part has no collider any more,
/// and would otherwise sink through the ground.
class BossScrap : public Component {
public:
    static void Describe(Fields<BossScrap>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    void Toss(MegaBossPart& part, Rigidbody2D& body);
    Task<> BurstInFlight(Ref<MegaBossPart> part, Ref<Rigidbody2D> body);

    TemplateOf<> _tearEffect;  // both remove themselves when they are over
    TemplateOf<> _burstEffect;
    Vec2 _sidewaysSpeed;  // each of these is a range to draw from
    Vec2 _upwardSpeed;
    Vec2 _spin;        // degrees per second
    Vec2 _flightTime;  // seconds
};

}  // namespace game
