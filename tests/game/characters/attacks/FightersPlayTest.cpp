/*
 * Plays a fighter item in the real sandbox, once for each id in the list at the end. A test
 * toggles the fighter's activation, runs the game and judges it by two signs: the state of its
 * puppet and the id of the clip it plays. Damage is read from the items themselves.
 */
#include "engine/animation/AnimationPlayer.h"
#include "game/entities/EntityInteractionController.h"
#include "game/ragdoll3d/SoldierPuppetController.h"
#include "support/ItemPlayTest.h"

namespace game {
namespace {

using namespace testing_support;

class FightersPlayTest : public ItemPlayTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { Enter(); }

    // Starts over with a fresh fighter at x = 0. The victim loop relies on this to shed damage,
    // the flip and the activation before the next round.
    void Enter() {
        OpenSandbox();
        Place(_id, 0, 0.05f);
    }

    bool IsStanding() const {
        const auto state = Item(_id).RequireComponent<SoldierPuppetController>().GetPuppetBehavior().GetState();
        return state == BehaviourCustomPuppet::State::Puppet;
    }

    /// Whether it plays one of its own moves.
    bool IsAttacking() const {
        const AnimationState* state = Item(_id).RequireComponent<AnimationPlayer>().CurrentState();
        const std::string& clip = state->Clip().Id();
        return clip.starts_with("animations/" + _id) && !clip.ends_with("idle");
    }

    const std::string _id = GetParam();
};

TEST_P(FightersPlayTest, ItFightsThinAirOnTheSpotWithoutHurtingItself) {
    Act(_id, "ToggleActivate");
    // RunUntil is meant to time out here: false says that the fighter stood and attacked for the
    // whole 15 s.
    EXPECT_FALSE(RunUntil([&] { return !IsStanding() || !IsAttacking(); }, 15));
    Play("press ToggleActivate\nwait 2");
    EXPECT_FALSE(IsAttacking());
    EXPECT_FALSE(IsHurt(_id));
    EXPECT_NEAR(PlaceOf(_id, "Body").x, 0.0f, 0.3f);
}

TEST_P(FightersPlayTest, ItHurtsWhatStandsBeforeItFacingEitherWay) {
    float side = 1.0f;
    for (const char* victim : {"soldier", "human", "dummy", "chicken", "octopus"}) {
        SCOPED_TRACE(victim);
        if (side < 0) Act(_id, "Flip");
        // The sides alternate, so the brawler meets the soldier at 1.1 and the human at -1.1,
        // after a flip.
        Place(victim, side * (_id == "brawler" ? 1.1f : 2.5f), 0.05f);
        Act(_id, "ToggleActivate");
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 20));
        EXPECT_FALSE(IsHurt(_id));
        side = -side;
        Enter();
    }
}

TEST_P(FightersPlayTest, KnockedDownItGetsUpAndFightsOnUntilItDies) {
    Act(_id, "ToggleActivate");
    Item(_id).RequireComponent<EntityInteractionController>().Explode();
    EXPECT_FALSE(RunUntil([&] { return IsStanding() || IsAttacking(); }, 2));
    // Nobody toggles it again, so the activation has to outlast the fall.
    EXPECT_TRUE(RunUntil([&] { return IsStanding() && IsAttacking(); }, 12));

    Item(_id).RequireComponent<HealthBase>().Kill(DamageType::Regular);
    Play("wait 0.5");
    EXPECT_FALSE(IsAttacking());
    Play("wait 4");
    EXPECT_TRUE(Items(_id).empty());
}

INSTANTIATE_TEST_SUITE_P(Sandbox, FightersPlayTest, testing::Values("brawler", "blaster"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace game
