/*
 * Plays weapons in the real sandbox: items are placed by id, buttons are pressed or touches
 * replayed, and the damage and positions that follow are checked. Most rounds open a fresh
 * sandbox, so that damage or debris from one combination cannot pass for the result of the next.
 * Many tests first assert that the target is unhurt before the weapon is activated, because
 * placing things could already have damaged it. The parameterised tests at the end of the victim
 * section run the same attacks against a list of items.
 */
#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Time.h"
#include "game/entities/EntityInteractionController.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/GunBase.h"
#include "support/ItemPlayTest.h"

namespace game {
namespace {

using namespace testing_support;

class WeaponsPlayTest : public ItemPlayTest {
protected:
    /// The x of the projectile that is farthest to the right.
    static float FarthestShot() {
        // Stays at -100 when no projectile exists, so a comparison with a wall or plank to the
        // right is then false.
        float farthest = -100.0f;
        for (const char* name : {"bullet", "pellet", "laser_bolt", "rocket"}) {
            for (const GameObject* shot : FindAll(name))
                farthest = std::max(farthest, shot->GetTransform().Position().x);
        }
        return farthest;
    }
};

TEST_F(WeaponsPlayTest, EveryGunHurtsACrateInFrontOfItFacingEitherWay) {
    for (const char* gun : {"pistol", "rifle", "shotgun", "minigun", "rpg", "laser"}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} facing {}", gun, side));
            OpenSandbox();
            // Multiplying by side mirrors the scene, so the same distances hold for a gun that was
            // flipped.
            Place("crate", 2.5f * side, 0.5f);
            Place(gun, 0, 0.3f);
            if (side < 0) Act(gun, "Flip");
            ASSERT_FALSE(IsHurt("crate"));
            Act(gun, "ToggleActivate");
            Play("wait 0.6");
            EXPECT_TRUE(IsHurt("crate"));
        }
    }
}

TEST_F(WeaponsPlayTest, ASecondFingerAimsADraggedGunAndFiresItWhileItIsDown) {
    const auto firing = [] {
        return Item("rifle").RequireComponent<EntityInteractionController>().IsActivateToggled();
    };
    const auto aimsAt = [&](const Vec3& point) {
        // The returned check runs later, when the play file reaches its label, so the point is
        // copied; the reference given to aimsAt may refer to a temporary that is gone by then.
        return [&, point] {
            EXPECT_TRUE(firing());
            EXPECT_LT(Angle(Item("rifle").GetTransform().Right(), point - PlaceOf("rifle")), 5.0f);
        };
    };
    PlayFile("aim_gun.play", {{"aiming_right", aimsAt({3, 3.5f, 0})},
                              {"aiming_left", aimsAt({-3, 3.5f, 0})},
                              {"lifted", [&] { EXPECT_FALSE(firing()); }}});
}

TEST_F(WeaponsPlayTest, WhilePausedASecondFingerStillAimsAFrozenGunAndFiresIt) {
    OpenSandbox();
    Place("rifle", 0, 0.3f);
    Act("rifle", "Freeze");
    // Read before the pause, as the first finger has to land on the gun. It then stays down
    // through the whole test while the second finger aims and fires.
    const Vec3 grip = PlaceOf("rifle");
    Time::SetScale(0.0f);
    Play(fmt::format("down 0 {} {}\nwait 0.6\ndown 1 3 3.5\nwait 0.3", grip.x, grip.y));
    EXPECT_TRUE(Item("rifle").RequireComponent<EntityInteractionController>().IsActivateToggled());
    EXPECT_LT(Angle(Item("rifle").GetTransform().Right(), Vec3(3, 3.5f, 0) - PlaceOf("rifle")), 5.0f);
    // Lifting the aiming finger ends the fire although the first finger still holds the gun.
    Play("up 1\nwait 0.2");
    EXPECT_FALSE(Item("rifle").RequireComponent<EntityInteractionController>().IsActivateToggled());
    Play("up 0");
}

TEST_F(WeaponsPlayTest, NoShotGetsPastAThinPlankAndARocketExplodesOnIt) {
    for (const std::string gun : {"pistol", "rifle", "shotgun", "minigun", "laser", "rpg"}) {
        SCOPED_TRACE(gun);
        Boot();
        PlayFile("upright_plank.play", {});
        const float plank = PlaceOf("plank").x;
        // The plank must stand on its end, its right side pointing up, or the shots would meet a
        // different thickness than intended.
        ASSERT_LT(Angle(Item("plank").GetTransform().Right(), kUp), 5.0f);
        Place(gun, -3, 0.3f);
        Act(gun, "ToggleActivate");
        // Expected to time out. Shots count as having passed only while a plank is left, since
        // those that follow after it broke may fly on. The margin of 0.1 allows for a projectile
        // stopping in the plank.
        EXPECT_FALSE(RunUntil([&] { return !Items("plank").empty() && FarthestShot() > plank + 0.1f; }, 0.5));
        EXPECT_TRUE(IsHurt("plank"));
        if (gun == "rpg") EXPECT_NEAR(Find("explosion").GetTransform().Position().x, plank, 0.3f);
    }
}

TEST_F(WeaponsPlayTest, NoBulletGetsPastTheWall) {
    OpenSandbox();
    Place("rifle", 3, 0.3f);
    // The position of the wall is measured with a ray that starts to the right of the gun, so that
    // the gun cannot be what it hits.
    const float wall = Physics3D::Raycast({4, 0.2f, 0}, kRight)->point.x;
    Act("rifle", "ToggleActivate");
    EXPECT_FALSE(RunUntil([&] { return FarthestShot() > wall; }, 2));
    // Stopping is not enough: a ricochet within 0.05 of the wall shows that the bullets got there.
    EXPECT_TRUE(std::ranges::any_of(FindAll("ricochet"), [&](const GameObject* spark) {
        return std::abs(spark->GetTransform().Position().x - wall) < 0.05f;
    }));
}

TEST_F(WeaponsPlayTest, EveryHolderSwingsItsMalletOnlyWhileActivatedAndFacingEitherWay) {
    // The height is where the mallet is placed to end up in the holder's hand, which is lower for
    // a chicken than for the two others.
    for (const auto& [holder, height] : {std::pair{"soldier", 1.0f}, {"human", 1.0f}, {"chicken", 0.35f}}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} facing {}", holder, side));
            OpenSandbox();
            Place("crate", 1.1f * side, 0.45f);
            Place(holder, 0, 0.05f);
            Place("mallet", 0, height);
            // The mallet is held idle for a second beside the crate, and the crate must still be
            // unhurt after it.
            Play(side < 0 ? "press Flip\nwait 1" : "wait 1");
            ASSERT_FALSE(IsHurt("crate"));
            Play("press ToggleActivate");
            EXPECT_TRUE(RunUntil([] { return IsHurt("crate"); }, 2));
            EXPECT_FALSE(IsHurt(holder));
        }
    }
}

TEST_F(WeaponsPlayTest, ATouchOnAWornVestFindsItsWearerAndOnADroppedOneTheVest) {
    OpenSandbox();
    Place("human", 0, 0.05f);
    Place("bomber", 0, 1);
    // The first tap goes to an empty place and the second to the vest on the body. The flip must
    // then reach the wearer, which shows that the touch was passed on.
    Play("tap 3 3\nwait 0.3\ntap 0 1\nwait 0.3\npress Flip\nwait 0.3");
    EXPECT_TRUE(Item("human").RequireComponent<SpawnableEntity>().IsFlipped());

    // A pistol placed on the wearer takes the place of the vest. From then on Delete on the vest
    // must remove the vest alone and leave the human.
    Place("pistol", 0, 1);
    Play("wait 2");
    Act("bomber", "Delete");
    Frames(2);
    EXPECT_TRUE(Items("bomber").empty());
    EXPECT_FALSE(Items("human").empty());
}

TEST_F(WeaponsPlayTest, AHolderFiresItsGunAtACrateAndIsNeitherHurtNorFelledByIt) {
    for (const char* holder : {"soldier", "human"}) {
        for (const char* gun : {"shotgun", "minigun", "rpg"}) {
            SCOPED_TRACE(fmt::format("{} with {}", holder, gun));
            OpenSandbox();
            Place("crate", 4, 0.45f);
            // Stacked on the crate to make a taller target, and a hit on either of the two is
            // accepted.
            Place("wood_block", 4, 1.3f);
            Place(holder, -2, 0.05f);
            Place(gun, -2, 1);
            Act(holder, "ToggleActivate");
            Play("wait 4");
            EXPECT_TRUE(IsHurt("crate") || IsHurt("wood_block"));
            EXPECT_FALSE(IsHurt(holder));
            // After 4 s of recoil the head must still be above 1.3, so the holder is on its feet.
            EXPECT_GT(PlaceOf(holder, "Head").y, 1.3f);
        }
    }
}

/// An id, and the height at which it is placed.
class VictimPlayTest : public ItemPlayTest, public testing::WithParamInterface<std::pair<const char*, float>> {};

TEST_P(VictimPlayTest, EveryKindOfShotAndBlastHurtsIt) {
    const auto& [victim, height] = GetParam();
    for (const std::string weapon : {"rifle", "laser", "rpg", "grenade", "bomber"}) {
        SCOPED_TRACE(weapon);
        OpenSandbox();
        Place(victim, 1, height);
        // Grenade and vest work by their blast and are placed 1.9 from the victim; the others
        // shoot from 3.5 away. The limit of 3 s below also covers the fuse of the grenade, which
        // takes about 2.5 s.
        Place(weapon, weapon == "grenade" || weapon == "bomber" ? -0.9f : -2.5f, 0.3f);
        ASSERT_FALSE(IsHurt(victim));
        Act(weapon, "ToggleActivate");
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 3));
    }
}

TEST_P(VictimPlayTest, ATankShellAndAMalletHurtIt) {
    const auto& [id, height] = GetParam();
    // A std::string, so that the comparisons below look at the text and not at the addresses of
    // two literals.
    const std::string victim = id;
    // The attacker must be of another kind than its victim, to be told from it.
    if (victim != "tank") {
        OpenSandbox();
        Place(victim, 3.5f, height);
        Place("tank", -3, 0.6f);
        Act("tank", "ToggleActivate");
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 3)) << "tank";
    }

    // A chicken walks up to a victim of any shape.
    if (victim != "chicken") {
        OpenSandbox();
        Place(victim, 1, height);
        Place("chicken", -2, 0.05f);
        Place("mallet", -2, 0.35f);
        Play("press ToggleActivate");
        // Longer than the 3 s given to the tank, as the chicken first has to cover the distance to
        // its victim.
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 5)) << "mallet";
    }
}

// The id doubles as the name of the test, so it must be unique in this list and consist of
// letters, digits and underscores. The heights set items down just above the ground, higher for
// those whose origin is at their middle.
INSTANTIATE_TEST_SUITE_P(Sandbox, VictimPlayTest,
                         testing::Values(std::pair{"human", 0.05f}, std::pair{"soldier", 0.05f},
                                         std::pair{"dummy", 0.05f}, std::pair{"brawler", 0.05f},
                                         std::pair{"blaster", 0.05f}, std::pair{"chicken", 0.05f},
                                         std::pair{"octopus", 0.05f}, std::pair{"trex", 0.05f},
                                         std::pair{"stone_block", 0.45f}, std::pair{"bomb", 0.3f},
                                         std::pair{"shield", 0.6f}, std::pair{"tank", 0.55f}),
                         [](const auto& test) { return test.param.first; });

TEST_F(WeaponsPlayTest, ARocketSetsOffARowOfGasBarrels) {
    // The check for three barrels before the shot gives the empty list after it a meaning.
    PlayFile("gas_barrel_chain.play", {{"before", [] { EXPECT_EQ(Items("gas_barrel").size(), 3U); }},
                                       {"after", [] { EXPECT_TRUE(Items("gas_barrel").empty()); }}});
}

TEST_F(WeaponsPlayTest, AConveyorCarriesACrateOnlyWhileActiveAndStaysInPlace) {
    OpenSandbox();
    Place("conveyor", 0, 1);
    Place("crate", -1.2f, 1.6f);
    const Vec3 belt = PlaceOf("conveyor");
    EXPECT_NEAR(PlaceOf("crate").x, -1.2f, 0.05f);

    // The tap selects the conveyor at a point clear of the crate. In the second that follows the
    // crate moves from -1.2 to about 0.6, some 1.8 units.
    Play("tap 1 0.8\nwait 0.3\npress ToggleActivate\nwait 1");
    EXPECT_NEAR(PlaceOf("crate").x, 0.6f, 0.4f);
    // The belt must not be pushed away by the load it moves.
    EXPECT_TRUE(Near(PlaceOf("conveyor"), belt, 0.01f));
}

TEST_F(WeaponsPlayTest, ABridgeBearsACrateAndGivesWayUnderAFallingAnvil) {
    const auto hinges = [] { return Item("bridge").GetComponentsInChildren<HingeJoint>().size(); };
    OpenSandbox();
    Place("bridge", 0, 1.5f);
    // Hinges are counted on the intact bridge, since one that breaks no longer shows up among its
    // components. The crate must leave the number as it is, and the anvil must lower it.
    const size_t whole = hinges();
    Place("crate", -0.7f, 2.3f);
    Play("wait 1");
    EXPECT_EQ(hinges(), whole);
    EXPECT_GT(PlaceOf("crate").y, 1.5f);

    Place("anvil", 0.6f, 3.0f);
    Play("wait 1");
    EXPECT_LT(hinges(), whole);
    EXPECT_LT(PlaceOf("anvil").y, 1.0f);
}

TEST_F(WeaponsPlayTest, ATankRocksBackAsItFiresFacingEitherWay) {
    for (const float side : {1.0f, -1.0f}) {
        OpenSandbox();
        Place("tank", 0, 0.6f);
        if (side < 0) Act("tank", "Flip");
        const float before = PlaceOf("tank").x;
        Act("tank", "ToggleActivate");
        EXPECT_TRUE(RunUntil([] { return Find("Barrel").RequireComponent<HingeJoint>().Angle() > 5; }, 0.5));
        // Read as soon as the barrel has tilted, while the shell is still in flight. Multiplied by
        // side, forward is positive and the recoil checked below is negative in both directions.
        EXPECT_GT((Find("tank_shell").GetTransform().Position().x - before) * side, 2.0f);
        Play("wait 1");
        EXPECT_LT((PlaceOf("tank").x - before) * side, -0.1f);
    }
}

TEST_F(WeaponsPlayTest, AFrozenTankThatIsShotToPiecesFallsAndOffersOnlyDelete) {
    OpenSandbox();
    Place("tank", 2, 0.6f);
    Act("tank", "Freeze");
    Place("minigun", -2, 0.3f);
    Act("minigun", "ToggleActivate");
    // Waits for death and not for removal: the wreck stays in the scene, so its actions can be
    // examined below.
    ASSERT_TRUE(RunUntil([] { return Item("tank").RequireComponent<VeskoPlayHealth>().IsDead(); }, 20));

    const auto& actions = Item("tank").RequireComponent<EntityInteractionController>();
    EXPECT_FALSE(actions.Activatable() || actions.Flippable() || actions.Freezable() || actions.Draggable());
    // Death has to undo the freeze, or the wreck would go on hanging where it was frozen.
    EXPECT_FALSE(Item("tank").RequireComponent<Rigidbody>().IsKinematic());
    Act("tank", "Delete");
    Frames(2);
    EXPECT_TRUE(Items("tank").empty());
}

}  // namespace
}  // namespace game
