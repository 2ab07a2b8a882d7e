#include <fmt/core.h>

#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/Physics3D.h"
#include "game/entities/EntityInteractionController.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/GunBase.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using namespace testing_support;

class WeaponsPlayTest : public PlayTest {
protected:
    void OpenSandbox() {
        Boot();
        Play("press Sandbox\nwait 0.5");
    }

    /// Places an item and lets it settle.
    void Place(const std::string& id, float x, float y) { Play(fmt::format("pick {}\ntap {} {}\nwait 0.6", id, x, y)); }

    /// Selects an item with a tap and presses one of its actions.
    void Act(const std::string& id, const std::string& action) {
        Play(fmt::format("tap {} {}\nwait 0.3\npress {}", PlaceOf(id).x, PlaceOf(id).y, action));
    }

    /// The spawned items of that id, without its button in the build menu.
    static std::vector<GameObject*> Items(const std::string& id) {
        std::vector<GameObject*> items = FindAll(id);
        std::erase_if(items, [](const GameObject* item) { return item->GetComponent<SpawnableEntity>() == nullptr; });
        return items;
    }

    static Vec3 PlaceOf(const std::string& id) { return Find(id).GetTransform().Position(); }

    static bool IsHurt(const std::string& id) {
        return Items(id).empty() || Find(id).RequireComponent<VeskoPlayHealth>().CurrentHealthPercent() < 1.0f;
    }
};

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
        return Find("rifle").RequireComponent<EntityInteractionController>().IsActivateToggled();
    };
    const auto aimsAt = [&](const Vec3& point) {
        return [&, point] {
            EXPECT_TRUE(firing());
            EXPECT_LT(Angle(Find("rifle").GetTransform().Right(), point - PlaceOf("rifle")), 5.0f);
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
    Find("rifle").GetTransform().SetPosition({wall - 1, 0.2f, 0});
    Find("rifle").RequireComponent<EntityInteractionController>().ToggleActivateEvent();
    EXPECT_FALSE(RunUntil([&] { return !FindAll("bullet").empty() && PlaceOf("bullet").x > wall; }, 2));
    EXPECT_FALSE(FindAll("ricochet").empty());
}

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

TEST_F(WeaponsPlayTest, ABridgeBearsACrateAndGivesWayUnderAnAnvil) {
    const auto hinges = [] { return Find("bridge").GetComponentsInChildren<HingeJoint>().size(); };
    OpenSandbox();
    Place("bridge", 0, 1.5f);
    const size_t whole = hinges();
    Place("crate", -0.7f, 2.3f);
    Play("wait 1");
    EXPECT_EQ(hinges(), whole);
    EXPECT_GT(PlaceOf("crate").y, 1.5f);

    Place("anvil", 0.6f, 2.6f);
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
        EXPECT_GT((PlaceOf("tank_shell").x - before) * side, 2.0f);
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
    ASSERT_TRUE(RunUntil([] { return Find("tank").RequireComponent<VeskoPlayHealth>().IsDead(); }, 20));

    const auto& actions = Find("tank").RequireComponent<EntityInteractionController>();
    EXPECT_FALSE(actions.Activatable() || actions.Flippable() || actions.Freezable() || actions.Draggable());
    EXPECT_FALSE(Find("tank").RequireComponent<Rigidbody>().IsKinematic());
    Act("tank", "Delete");
    Frames(2);
    EXPECT_TRUE(Items("tank").empty());
}

}  // namespace
}  // namespace game
