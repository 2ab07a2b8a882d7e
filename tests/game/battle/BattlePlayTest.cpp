/*
 * Plays whole battles through the game's own screen: short scripts press buttons, pick soldiers
 * and tap them into place, and the tests then read the scene. A test enters the battle, places
 * soldiers, may switch off the behaviour tree of one that should stay passive, and starts the
 * fight. Negative x is the blue side, positive x the red. Most outcomes are awaited with a time
 * limit, as a fight has no fixed length.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/ai/trees/BehaviourTreeOwner.h"
#include "engine/ui/Text.h"
#include "game/battle/soldier/SoldierAIBT.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/bullets/BulletBase.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class BattlePlayTest : public testing_support::PlayTest {
protected:
    void Enter() { Play("wait 0.3\npress Battle\nwait 0.3"); }
    void Place(const std::string& type, float x) {
        Play(fmt::format("pick battle_{}\ntap {} 0.5\nwait 0.05", type, x));
    }
    void Fight() { Play("wait 0.5\npress Fight"); }

    // Searches the scene afresh at each call, so pointers from it should not be kept past a death
    // or a reset. The tests count on placement order: front() is the soldier placed first, back()
    // the latest.
    template <class T>
    static std::vector<T*> All() {
        return Scene::Get().Root().GetComponentsInChildren<T>();
    }

    static std::string Counts() {
        return Find("BlueCount").GetComponentInChildren<Text>()->GetText() + " " +
               Find("RedCount").GetComponentInChildren<Text>()->GetText();
    }

    // A dead soldier's object may already have been destroyed, so an empty Ref counts as dead too.
    static bool IsDead(const Ref<CharacterBase>& soldier) {
        return !soldier || soldier->RequireComponent<Health>().IsDead();
    }

    // The side is told by the layer of the object that carries the soldier's rigid body.
    static bool HasLiving(const char* rootLayer) {
        return std::ranges::any_of(All<CharacterBase>(), [&](CharacterBase* soldier) {
            return !IsDead(soldier) && soldier->GetRB()->GetGameObject().Layer() == Scene::Layers().Find(rootLayer);
        });
    }
};

TEST_F(BattlePlayTest, NobodyStirsBeforeTheFightAndResetGivesACleanScene) {
    Enter();
    Place("rifle", -2);
    Place("mallet", -4);
    // With soldiers on one side only, the fight cannot be started yet.
    EXPECT_FALSE(Find("Fight").IsActive());
    // Just right of the middle is enough to join the red side and face the other way.
    Place("pistol", 0.001f);
    EXPECT_EQ(Counts(), "2/10 1/10");
    EXPECT_TRUE(All<SoldierAIBT>().back()->IsFlipped());

    // Guns stand on both sides by now, yet for 1.5 seconds no bullet may appear, and the mallet
    // must stay at -4.
    EXPECT_FALSE(RunUntil([] { return !All<BulletBase>().empty(); }, 1.5));
    EXPECT_NEAR(All<SoldierAIBT>()[1]->TargetRootPosition().x, -4.0f, 0.05f);
    Fight();
    EXPECT_FALSE(Find("Divider").IsActive());
    EXPECT_TRUE(RunUntil([] { return !All<BulletBase>().empty(); }, 2));

    Play("press Reset\nwait 0.2");
    EXPECT_EQ(Counts(), "0/10 0/10");
    EXPECT_TRUE(All<SpawnableEntity>().empty());
    EXPECT_TRUE(Find("Divider").IsActive());
    // Placing has to work again after the reset, and the new soldiers must hold still as the first
    // ones did.
    Place("unarmed", -3);
    Place("unarmed", 3);
    Seconds(0.5);
    EXPECT_NEAR(All<SoldierAIBT>()[0]->TargetRootPosition().x, -3.0f, 0.05f);
}

TEST_F(BattlePlayTest, TheEleventhIsRefusedWithItsWeaponAndUndoTakesTheLatest) {
    Enter();
    // Nine rifles from -1 to -6.6; the veteran is the tenth, and Undo takes it away again.
    for (int i = 0; i < 9; ++i) Place("rifle", -1.0f - 0.7f * static_cast<float>(i));
    Place("veteran", -8);
    Play("press Undo\nwait 0.1");
    EXPECT_EQ(Counts(), "9/10 0/10");

    Place("veteran", -8);
    Place("pistol", -2);
    Place("veteran", -3);
    EXPECT_EQ(Counts(), "10/10 0/10");
    // The pistol and the second veteran came when the side was full. A weapon left behind by
    // either would raise this count above ten.
    EXPECT_EQ(All<WeaponBase>().size(), 10U);
    EXPECT_EQ(All<SpawnableEntity>().size(), 20U);
    EXPECT_FALSE(Logged("actionsPanelController is null")) << "battle weapons have no action bar to refresh";
}

TEST_F(BattlePlayTest, TheFirstDragLiftsASoldierAndHidesTheHint) {
    Enter();
    Place("shield", -8);
    Place("rpg", 8);
    Fight();
    EXPECT_TRUE(Find("DragHint").IsActive());
    // The rpg was placed last, so it is the one at x = 8 where the finger goes down.
    const SoldierAIBT& dragged = *All<SoldierAIBT>().back();
    Play("down 0 8 1\nwait 0.4\nmove 0 7 4 0.5\nwait 0.5");
    EXPECT_GT(dragged.GetFollowTarget().Position().y, 2.5f);
    EXPECT_FALSE(Find("DragHint").IsActive());
}

/// A type of soldier, and its side: -1 or 1.
class BattleDuelTest : public BattlePlayTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(BattleDuelTest, KillsAnOpponentAndThenStandsDown) {
    const auto& [type, side] = GetParam();
    Enter();
    Place(type, 2.0f * static_cast<float>(side));
    Place("unarmed", -1.5f * static_cast<float>(side));
    const Ref<CharacterBase> opponent = All<CharacterBase>().back();
    // The opponent does not fight back, so the duel tests only whether this type can reach and
    // kill a target 3.5 away.
    opponent->RequireComponent<BehaviourTreeOwner>().SetEnabled(false);
    Fight();
    ASSERT_TRUE(RunUntil([&] { return IsDead(opponent); }, 40));

    // Shots already under way get 0.6 seconds to appear. After that the number of bullets may fall
    // but not rise.
    Seconds(0.6);
    const size_t flying = All<BulletBase>().size();
    EXPECT_FALSE(RunUntil([&] { return All<BulletBase>().size() > flying; }, 1));
}

// Nine types on two sides make 18 duels, so each type also fights mirrored.
INSTANTIATE_TEST_SUITE_P(EachType, BattleDuelTest,
                         testing::Combine(testing::Values("unarmed", "pistol", "rifle", "shotgun", "minigun", "rpg",
                                                          "mallet", "bomber", "veteran"),
                                          testing::Values(-1, 1)));

TEST_F(BattlePlayTest, BulletsAndBlowsSpareTeamMates) {
    Enter();
    // The shield stands between its team and the enemy, so the others must strike or shoot past
    // it. Placed first, it is front() below, and its Health parts are gathered before the fight to
    // be checked after it.
    Place("shield", -0.7f);
    Place("minigun", -3);
    Place("mallet", -2);
    Place("unarmed", -1.4f);
    Place("unarmed", 0.7f);
    const Ref<CharacterBase> opponent = All<CharacterBase>().back();
    const std::vector<Health*> healths = All<CharacterBase>().front()->GetComponentsInChildren<Health>();
    All<CharacterBase>().front()->RequireComponent<BehaviourTreeOwner>().SetEnabled(false);
    opponent->RequireComponent<BehaviourTreeOwner>().SetEnabled(false);
    Fight();
    ASSERT_TRUE(RunUntil([&] { return IsDead(opponent); }, 20));
    for (const Health* health : healths) EXPECT_EQ(health->CurrentHealthPercent(), 1.0f) << health->Name();
}

TEST_F(BattlePlayTest, TeamMatesWhoCloseOnOneEnemyStandSideBySide) {
    Enter();
    Place("mallet", -4);
    Place("mallet", -2);
    Place("unarmed", 3);
    All<CharacterBase>().back()->RequireComponent<BehaviourTreeOwner>().SetEnabled(false);
    Fight();
    Seconds(4);
    const std::vector<SoldierAIBT*> soldiers = All<SoldierAIBT>();
    // Guards the two indexes below. The enemy never moves from 3, so both mallets head for the
    // same spot and must still end more than 0.6 apart.
    ASSERT_GE(soldiers.size(), 2U);
    EXPECT_GT(soldiers[1]->TargetRootPosition().x, 0.0f) << "the mallets have gone over to the boxer";
    EXPECT_GT(std::abs(soldiers[0]->TargetRootPosition().x - soldiers[1]->TargetRootPosition().x), 0.6f);
}

TEST_F(BattlePlayTest, TheVeteranTakesCoverShootsAndReloads) {
    Enter();
    Place("cover", -3);
    Place("veteran", -8);
    Place("shield", 8);
    All<BehaviourTreeOwner>().front()->SetEnabled(false);
    BasePlayerAI& veteran = *All<BasePlayerAI>().front();
    const GunBase& gun = *All<GunBase>().front();
    Fight();

    const auto isIn = [&](std::string_view state) { return veteran.GetFSM().ActiveStateId() == state; };
    EXPECT_TRUE(RunUntil([&] { return veteran.CanHide() && isIn(BasePlayerAI::SHOOT_ID); }, 20));
    // The checks after this hold only while the veteran reloads in hiding, hence the ASSERT.
    // During that time it cannot be hit; once the gun is usable again it can.
    ASSERT_TRUE(RunUntil([&] { return isIn(BasePlayerAI::HIDE_RELOAD_ID); }, 20));
    EXPECT_FALSE(gun.CanUse());
    EXPECT_FALSE(veteran.GetHealthManager().IsCollidable());
    EXPECT_TRUE(RunUntil([&] { return gun.CanUse(); }, 20));
    EXPECT_TRUE(veteran.GetHealthManager().IsCollidable());
}

TEST_F(BattlePlayTest, TheDeadLetGoOfTheirWeapons) {
    Enter();
    Place("mallet", -3);
    Seconds(0.5);
    // The Ref is taken while the soldier still holds the mallet, since there is no way to it from
    // the soldier after death.
    const Ref<WeaponBase> mallet = All<CharacterBase>().front()->RequireComponent<HeldWeaponManager>().CurrentWeapon();
    All<CharacterBase>().front()->RequireComponent<Health>().Kill(DamageType::Regular);
    Seconds(2.5);
    EXPECT_EQ(mallet->Holder(), nullptr);
    // A dropped weapon must lie on the floor and not fall through it; it vanishes between 2.5 and
    // 3.5 seconds after the death.
    EXPECT_GT(mallet->GetTransform().Position().y, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return !mallet; }, 1));
}

TEST_F(BattlePlayTest, TheKillZoneTakesAVeteranThatFallsOutOfTheWorld) {
    Enter();
    // The floor goes first, so the veteran falls from the moment it is placed, without a fight
    // being started.
    Find("Floor").SetActive(false);
    Place("veteran", -3);
    EXPECT_EQ(Counts(), "1/10 0/10");
    EXPECT_TRUE(RunUntil([] { return Counts() == "0/10 0/10"; }, 6));
}

TEST_F(BattlePlayTest, AMixedFightIsFoughtToTheEnd) {
    Enter();
    // The pairs stand at 1.5, 2.5 and so on to 6.5 from the middle, shields in front and rpgs at
    // the back.
    float x = 1.5f;
    for (const char* type : {"shield", "mallet", "bomber", "shotgun", "veteran", "rpg"}) {
        Place(type, -x);
        Place(type, x);
        x += 1.0f;
    }
    Fight();
    EXPECT_TRUE(RunUntil([] { return !HasLiving("Team1Root") || !HasLiving("Team2Root"); }, 120));
}

}  // namespace
}  // namespace game
