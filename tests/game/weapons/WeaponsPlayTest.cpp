#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/Physics3D.h"
#include "game/entities/EntityInteractionController.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/GunBase.h"
#include "support/ItemPlayTest.h"

namespace game {
namespace {

using namespace testing_support;

using WeaponsPlayTest = ItemPlayTest;

TEST_F(WeaponsPlayTest, EveryGunHurtsACrateInFrontOfItFacingEitherWay) {
    for (const char* gun : {"pistol", "rifle", "shotgun", "minigun", "rpg", "laser"}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} facing {}", gun, side));
            OpenSandbox();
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
        return [&, point] {
            EXPECT_TRUE(firing());
            EXPECT_LT(Angle(Item("rifle").GetTransform().Right(), point - PlaceOf("rifle")), 5.0f);
        };
    };
    PlayFile("aim_gun.play", {{"aiming_right", aimsAt({3, 3.5f, 0})},
                              {"aiming_left", aimsAt({-3, 3.5f, 0})},
                              {"lifted", [&] { EXPECT_FALSE(firing()); }}});
}

TEST_F(WeaponsPlayTest, NoBulletGetsPastTheWall) {
    OpenSandbox();
    Place("rifle", 3, 0.3f);
    const float wall = Physics3D::Raycast({4, 0.2f, 0}, kRight)->point.x;
    Item("rifle").GetTransform().SetPosition({wall - 1, 0.2f, 0});
    Item("rifle").RequireComponent<EntityInteractionController>().ToggleActivateEvent();
    EXPECT_FALSE(
        RunUntil([&] { return !FindAll("bullet").empty() && Find("bullet").GetTransform().Position().x > wall; }, 2));
    EXPECT_FALSE(FindAll("ricochet").empty());
}

TEST_F(WeaponsPlayTest, AHolderFiresItsGunAtACrateAndIsNeitherHurtNorFelledByIt) {
    for (const char* holder : {"soldier", "human"}) {
        for (const char* gun : {"shotgun", "minigun", "rpg"}) {
            SCOPED_TRACE(fmt::format("{} with {}", holder, gun));
            OpenSandbox();
            Place("crate", 4, 0.45f);
            Place("wood_block", 4, 1.3f);
            Place(holder, -2, 0.05f);
            Place(gun, -2, 1);
            Act(holder, "ToggleActivate");
            Play("wait 4");
            EXPECT_TRUE(IsHurt("crate") || IsHurt("wood_block"));
            EXPECT_FALSE(IsHurt(holder));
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
        Place(weapon, weapon == "grenade" || weapon == "bomber" ? -0.9f : -2.5f, 0.3f);
        ASSERT_FALSE(IsHurt(victim));
        Act(weapon, "ToggleActivate");
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 3));
    }
}

INSTANTIATE_TEST_SUITE_P(Sandbox, VictimPlayTest,
                         testing::Values(std::pair{"human", 0.05f}, std::pair{"soldier", 0.05f},
                                         std::pair{"dummy", 0.05f}, std::pair{"brawler", 0.05f},
                                         std::pair{"blaster", 0.05f}, std::pair{"chicken", 0.05f},
                                         std::pair{"octopus", 0.05f}, std::pair{"trex", 0.05f},
                                         std::pair{"stone_block", 0.45f}, std::pair{"bomb", 0.3f},
                                         std::pair{"shield", 0.6f}, std::pair{"tank", 0.55f}),
                         [](const auto& test) { return test.param.first; });

TEST_F(WeaponsPlayTest, ARocketSetsOffARowOfGasBarrels) {
    PlayFile("gas_barrel_chain.play", {{"before", [] { EXPECT_EQ(Items("gas_barrel").size(), 3U); }},
                                       {"after", [] { EXPECT_TRUE(Items("gas_barrel").empty()); }}});
}

TEST_F(WeaponsPlayTest, AConveyorCarriesACrateOnlyWhileActiveAndStaysInPlace) {
    OpenSandbox();
    Place("conveyor", 0, 1);
    Place("crate", -1.2f, 1.6f);
    const Vec3 belt = PlaceOf("conveyor");
    EXPECT_NEAR(PlaceOf("crate").x, -1.2f, 0.05f);

    Play("tap 1 0.8\nwait 0.3\npress ToggleActivate\nwait 1");
    EXPECT_NEAR(PlaceOf("crate").x, 0.6f, 0.4f);
    EXPECT_TRUE(Near(PlaceOf("conveyor"), belt, 0.01f));
}

TEST_F(WeaponsPlayTest, ABridgeBearsACrateAndGivesWayUnderAFallingAnvil) {
    const auto hinges = [] { return Item("bridge").GetComponentsInChildren<HingeJoint>().size(); };
    OpenSandbox();
    Place("bridge", 0, 1.5f);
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
    ASSERT_TRUE(RunUntil([] { return Item("tank").RequireComponent<VeskoPlayHealth>().IsDead(); }, 20));

    const auto& actions = Item("tank").RequireComponent<EntityInteractionController>();
    EXPECT_FALSE(actions.Activatable() || actions.Flippable() || actions.Freezable() || actions.Draggable());
    EXPECT_FALSE(Item("tank").RequireComponent<Rigidbody>().IsKinematic());
    Act("tank", "Delete");
    Frames(2);
    EXPECT_TRUE(Items("tank").empty());
}

}  // namespace
}  // namespace game
