/*
 * Checks the rules for putting items into the sandbox: the population limit, undo, refused spawns,
 * weapons given to characters, and agreement between the menu and the spawn table. Some items come
 * in through Place, straight from the test, and others through scripted picks and taps as a player
 * would do it. The difference matters, because undo covers the tapped ones only. Refusals are
 * checked by the population and by logged errors that the test takes out and counts.
 */
#include <set>
#include <string>

#include "game/effects/DestructionContainer.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/inventory/InventoryConfiguration.h"
#include "game/entities/spawning/BallSpawnOverride.h"
#include "game/entities/spawning/GeneralObjectSpawnConfiguration.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/WeaponBase.h"
#include "support/SandboxTest.h"

namespace game {
namespace {

class SpawnManagerTest : public SandboxTest {
protected:
    SpawnManagerTest() { EnterSandbox(); }

    GeneralObjectSpawnConfiguration::Table SpawnTable() const {
        return Service<const GeneralObjectSpawnConfiguration>().SpawnableObjects();
    }
};

TEST_F(SpawnManagerTest, ThePopulationMayReachItsLimitButNotPassIt) {
    auto& population = Service<PopulationManager>();
    int refusals = 0;
    population.TriedSpawningAbovePopulationLimit.Add(&population, [&] { ++refusals; });
    // An anvil counts for 3, so these make 96. The first tapped anvil brings 99, the second would
    // bring 102 and is refused, and the plank, which counts for 1, lands exactly on the limit of
    // 100.
    for (int i = 0; i < 32; ++i) Place("anvil", static_cast<float>(i - 16), 10.0f, true);

    Play("pick anvil\ntap -2 1\ntap 0 1");
    EXPECT_EQ(Population(), 99);
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(Place("plank", 2.0f, 1.0f));
    EXPECT_TRUE(population.AtPopulationLimit());

    Service<ISpawnManager>().UndoSpawn();
    Service<ISpawnManager>().UndoSpawn();
    // The removed anvil has to leave the scene before the population is read: 100 - 3 = 97. The
    // second undo finds nothing of its own, so the plank and the placed anvils stay.
    Frames();
    EXPECT_EQ(Population(), 97) << "undo takes the last anvil that was tapped into place, and only that";
}

TEST_F(SpawnManagerTest, NeitherATapWithASecondFingerDownNorAnUnknownItemSpawns) {
    Play("pick crate\ndown 0 0 2\ndown 1 2 2\nup 0\nup 1\nwait 0.1");
    EXPECT_FALSE(Place("teapot", 0.0f, 1.0f));
    EXPECT_EQ(Service<ISpawnManager>().SpawnEntity({}, {}), nullptr);

    EXPECT_EQ(Population(), 0);
    EXPECT_EQ(TakeError("Object with id:teapot was not found."), 1);
    EXPECT_EQ(TakeError("TargetedSpawn is null"), 1);
    // The crate is still picked after the refusals, and one finger alone spawns exactly one, so
    // the two-finger gesture has left nothing behind.
    Play("tap 0 2");
    EXPECT_EQ(Things("crate").size(), 1U);
}

TEST_F(SpawnManagerTest, OnlyAWeaponIsSpawnedOntoACharacterAndItIsEquipped) {
    const auto& slot = *Place("human", 0.0f, 0.1f)->GetComponentInChildren<HeldWeaponManager>();

    Play("wait 0.3\npick crate\ntap 0 1\npick pistol\ntap 0 1\nwait 0.1");

    EXPECT_TRUE(Things("crate").empty());
    EXPECT_EQ(slot.CurrentWeapon(), Thing("pistol").GetComponent<WeaponBase>());
    // Equipping the pistol also clears the choice in the menu, so the next tap would not spawn
    // another one.
    EXPECT_FALSE(Service<ISelectionManager>().SelectedInventoryObject());
}

TEST_F(SpawnManagerTest, TheMenuAndTheSpawnTableListTheSameItems) {
    std::set<std::string> offered;
    for (const auto& [tab, items] : Service<const InventoryConfiguration>().GetInventoryDictionary()) {
        for (const InventoryItemData& item : items) offered.insert(item.Id);
    }
    EXPECT_TRUE(offered.contains(BallSpawnOverride::GetRandomBallId()));
    for (const auto& [id, source] : SpawnTable()) {
        // Erasing returns 0 for an id that the menu does not offer, and whatever is left at the
        // end is offered but cannot be spawned. Together the two checks show that both sets of ids
        // are equal.
        EXPECT_EQ(offered.erase(id), 1U) << id;
        EXPECT_EQ(source->Name(), id);
    }
    EXPECT_TRUE(offered.empty());
}

// Whatever has a health must feel both kinds of blast, which between them stand for both health families.
TEST_F(SpawnManagerTest, EveryItemWithAHealthIsHurtByDynamiteAndByAGrenade) {
    for (const auto& [id, source] : SpawnTable()) {
        if (source->GetComponentInChildren<HealthBase>() == nullptr) continue;
        for (const std::string explosive : {"dynamite", "grenade"}) {
            SCOPED_TRACE(explosive + " on " + id);
            const Ref<SpawnableEntity> victim = Place(id, 0.0f, 6.0f);
            bool hurt = false;
            for (HealthBase* health : victim->GetComponentsInChildren<HealthBase>()) {
                // The handler writes to a local of this pass, so the victim must be gone before
                // the pass ends, which the clean-up below sees to. A blow below 5 does not count
                // as hurt.
                health->OnDamageEvent.Add(health, [&](float damage, DamageType /*type*/) { hurt |= damage >= 5.0f; });
            }
            const Ref<SpawnableEntity> charge = Place(explosive, 10.0f, 6.0f);
            // The charge is moved to one unit below the victim and killed at once, so the blast
            // comes from a known distance before either of them can fall.
            charge->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
            charge->RequireComponent<HealthBase>().Kill(DamageType::Regular);
            Steps(2);

            EXPECT_TRUE(hurt);
            for (const auto& thing : Find("Objects").Children()) Destroy(*thing);
            // Remains are held apart from the spawned objects and need their own disposal, or they
            // would still lie there when the next blast goes off.
            DestructionContainer::DisposeContainer();
            Steps();
        }
    }
}

}  // namespace
}  // namespace game
