/*
 * Fires a beam along the x axis at targets set at chosen distances, and steps time to check where
 * its line ends, what it kills and when it may be used again. The fixture gives the beam an
 * emission of 1 s and a cooldown of 2 s, and counts finished cooldowns through a callback.
 */
#include "game/health/Health.h"
#include "game/weapons/beam/BeamBase.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class BeamTest : public testing_support::EngineTest {
protected:
    BeamTest() {
        _beam = Build(R"({"components": {"LineRenderer": {"enabled": false, "positions": [[0, 0], [8, 0]]},
            "BeamBase": {"beamRenderer": ".", "beamData": {"emissionDuration": 1, "cooldown": 2}}}})")
                    .RequireComponent<BeamBase>();
        _line = _beam->RequireComponent<LineRenderer>();
        _beam->Init(kAllLayers);
        _beam->OnCooldownComplete.Add(_beam.Get(), [this] { ++_cooldowns; });
    }

    static Health& TargetAt(float x) {
        return Build(R"({"components": {"Health": {}, "BoxCollider2D": {}}})", {.position = Vec3(x, 0, 0)})
            .RequireComponent<Health>();
    }

    Ref<BeamBase> _beam;
    Ref<LineRenderer> _line;
    int _cooldowns = 0;
};

TEST_F(BeamTest, ItStopsAtTheFirstThingAndKillsItIfItCounts) {
    const Ref<Health> shield = TargetAt(3);
    const Ref<Health> behind = TargetAt(40);
    const Ref<Health> outOfReach = TargetAt(51);
    // A target that cannot collide still stops the beam, at its near face 3 - 0.5 = 2.5, and so
    // covers the one behind it.
    shield->SetCanCollide(false);
    _beam->TryUse();
    Frames(5);
    EXPECT_NEAR(_line->GetPosition(1).x, 2.5f, 1e-3f);
    EXPECT_TRUE(shield && behind);
    shield->SetCanCollide(true);
    Frames(5);
    EXPECT_FALSE(shield || behind);
    EXPECT_TRUE(outOfReach);
    // With nothing left in reach the line returns to the end it was built with.
    EXPECT_EQ(_line->GetPosition(1).x, 8.0f);
}

TEST_F(BeamTest, OnlyAFullEmissionIsFollowedByACooldown) {
    _beam->TryUse();
    Seconds(0.5);
    _beam->StopShootImmediately();
    _beam->TryUse();
    Seconds(0.9);
    // A use during an emission must not prolong it: 0.9 + 0.2 s is past the full second, so the
    // line is off below.
    _beam->TryUse();
    EXPECT_TRUE(_line->IsEnabled());
    Seconds(0.2);
    _beam->TryUse();
    EXPECT_FALSE(_line->IsEnabled() || _beam->CanUse());
    // The cooldown ends 1 + 2 = 3 s after the second start; the checks fall at 2.9 and 3.1 s. The
    // emission that was cut short adds none to the count.
    Seconds(1.8);
    EXPECT_EQ(_cooldowns, 0);
    Seconds(0.2);
    EXPECT_EQ(_cooldowns, 1);
}

}  // namespace
}  // namespace game
