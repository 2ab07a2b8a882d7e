/*
 * Tries single parts of a battle without playing one: soldiers, weapons, health, placement,
 * colliders and blood. A test makes its objects from shipped templates or inline JSON, calls their
 * components directly, and lets simulated time pass before it looks at the result. Objects that
 * are expected to vanish are held by Ref, which turns false once they are gone.
 */
#include "engine/async/Routines.h"
#include "game/battle/map/MapManager.h"
#include "game/battle/map/TeamPickerEntity.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/battle/veteran/HeldGun.h"
#include "game/battle/veteran/PlayerAIHealthManager.h"
#include "game/weapons/GunBase.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A floor and a map, without the HUD.
class BattlePartsTest : public testing_support::EngineTest {
protected:
    BattlePartsTest() {
        Make("battle/field");
        Build(R"({"components": {"MapManager": {"divider": "."}}})");
    }
};

TEST_F(BattlePartsTest, ASoldierDestroyedBeforeItsReleaseTakesPlaceholderAndWeaponAlong) {
    auto& picker = Make("battle/battle_rifle", {.position = Vec3(-2, 1, 0)}).RequireComponent<TeamPickerEntity>();
    picker.Init({}, {});
    // Only the soldier is destroyed by hand. The last check searches the whole scene, so anything
    // spawned with it must have gone as well.
    Destroy(picker.GetReference()->GetGameObject());
    Scene::Get().DestroyDoomed();
    Frames(2);
    EXPECT_EQ(Scene::FindFirst<SpawnableEntity>(), nullptr);
}

TEST_F(BattlePartsTest, AVeteranThatPunchedFirstFiresOnceItIsArmed) {
    auto& veteran = Make("battle/soldiers/veteran_blue").RequireComponent<BasePlayerAI>();
    Seconds(4);
    // This attack comes before any weapon is equipped; it must not keep the later one from firing
    // the gun.
    veteran.GetAnimationHandler().PlayAttack();
    Frames(2);

    auto& gun = Make("battle/weapons/rifle", {.position = Vec3(4, 1, 0)}).RequireComponent<GunBase>();
    int shots = 0;
    gun.GunShotEvent.Add(&gun, [&] { ++shots; });
    Frames();
    veteran.GetHeldWeaponManager().EquipWeapon(gun);
    Seconds(0.5);
    veteran.GetAnimationHandler().PlayAttack();
    Seconds(0.5);
    EXPECT_GE(shots, 1);
    EXPECT_EQ(veteran.GetAnimationHandler().GetAnimationState(), SoldierAnimationStates::IDLE);
}

TEST_F(BattlePartsTest, PlainHitPointsEndInTheSoldiersDeath) {
    const Ref<GameObject> veteran = Build(R"({"base": "battle/soldiers/veteran_red",
        "components": {"PlayerAIHealthManager": {"bloodTemplate": "effects/blood_puff"}}})");
    Frames();
    auto& health = veteran->RequireComponent<PlayerAIHealthManager>();
    for (int i = 0; i < 3; ++i) health.TakeDamage(60, {}, *veteran, *veteran);
    // Three hits of 60 take 180 from a full 150, and -30 / 150 is -0.2: the share is not cut off
    // at zero.
    EXPECT_FLOAT_EQ(health.GetHPPercent(), -0.2f);
    Seconds(3.1);
    EXPECT_FALSE(veteran);
}

TEST_F(BattlePartsTest, APlacementPutsDownTheTemplateOfItsSide) {
    AddContent("test/placement",
               R"({"type": "ObjectPlacementSO", "p1Object": "props/crate", "p2Object": "props/anvil"})");
    // An x of exactly 0 counts as the second side, so p2Object, the anvil, is put down.
    MapManager::Instance->AddObjectToScene(ShippedContent().Get<ObjectPlacementSO>("test/placement"), {0, 2, 0});
    EXPECT_EQ(FindAll("anvil").size(), 1U);
    EXPECT_TRUE(FindAll("crate").empty());
}

TEST_F(BattlePartsTest, TheIgnoreMatrixLetsDifferentLimbsPassButNotOneLimbsOwnColliders) {
    Build(
        R"({"components": {"PhysicsIgnoreMatrix": {"leftSideLegColliders": ["Thigh", "Shin"], "rightSideArmColliders": ["Arm"]}},
        "children": {"Thigh": {"position": [0, 2], "components": {"BoxCollider": {"size": [4, 1]}}},
            "Shin": {"position": [-1, 3], "components": {"BoxCollider": {}, "Rigidbody": {}}},
            "Arm": {"position": [1, 3], "components": {"BoxCollider": {}, "Rigidbody": {}}}}})");
    // The thigh has no Rigidbody and its top is at 2.5. The shin, listed with it as one limb, must
    // come to rest there, while the arm, of another limb, falls through.
    Seconds(1);
    EXPECT_GT(Find("Shin").GetTransform().Position().y, 2.5f);
    EXPECT_LT(Find("Arm").GetTransform().Position().y, 1.0f);
}

TEST_F(BattlePartsTest, BloodNeverShowsItsLastSystemAndVanishes) {
    const Ref<GameObject> blood =
        Build(R"({"components": {"Blood": {"bloodParticles": ["First", "Last"]}}, "children": {
        "First": {"base": "effects/blood_puff", "active": false}, "Last": {"base": "effects/blood_puff", "active": false}}})");
    // With two systems listed and the last one never shown, First is the only one that can appear.
    EXPECT_TRUE(Find("First").IsActive());
    EXPECT_FALSE(Find("Last").IsActive());
    EXPECT_TRUE(RunUntil([&] { return !blood; }, 15));
}

TEST_F(BattlePartsTest, AHeldGunReloadsOverTwoSeconds) {
    auto& gun = Build(R"({"components": {"HeldGun": {"bulletCount": 6}}})").RequireComponent<HeldGun>();
    StartRoutine(gun, gun.ReloadOverTime());
    // The checks at 1.9 and 2.1 seconds enclose the two that a reload takes.
    Seconds(1.9);
    EXPECT_FALSE(gun.CanShoot());
    Seconds(0.2);
    EXPECT_EQ(gun.GetBulletsLeftPercent(), 1.0f);
}

}  // namespace
}  // namespace game
