/*
 * Opens a hit window over punch clips and counts how often its test runs, to show that a hit lands
 * once.
 */
#include "game/characters/soldier/HitWindow.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using HitWindowTest = testing_support::EngineTest;

TEST_F(HitWindowTest, LandsOnceAndDoesNotOutliveItsSwing) {
    auto& player = Make("characters/rig/biped").RequireComponent<AnimationPlayer>();
    const auto play = [&](const std::string& clip) {
        player.Play(&ShippedContent().Get<AnimationClip>("animations/soldier/unarmed/" + clip));
    };
    HitWindow window;
    int tests = 0;

    play("jab");
    // The third call reports a hit, so the remaining frames must not raise the count above 3.
    window.Open(player, [&] { return ++tests == 3; });
    Frames(6);
    EXPECT_EQ(tests, 3);

    play("idle");
    Frames();
    EXPECT_FALSE(window.IsOpen());

    play("cross");
    window.Open(player, [&] { return ++tests > 0; });
    // No frame has passed since Open, so the fourth call was made by Open itself.
    EXPECT_EQ(tests, 4);
}

}  // namespace
}  // namespace game
