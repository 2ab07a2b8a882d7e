/*
 * Builds four scenes through the player's touches and the game's own services, and pairs each with
 * what happens during its frames. Pile and crowd share Heap and differ only in the spots they give
 * it. The firefight alone has a step for each frame, which feeds targets and dynamite to the guns
 * that its setup placed. Setup ends before timing starts, so the waits in it do not count as
 * measured frames.
 */
#include "bench/Workloads.h"

#include <array>

#include "engine/inject/Container.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/SpawnableEntity.h"
#include "game/entities/spawning/ISpawnManager.h"
#include "game/entities/spawning/PopulationManager.h"
#include "game/ragdoll3d/SoldierPuppetController.h"

namespace bench {
namespace {

using namespace game;
using playtest::Playtester;

constexpr int kFramesPerSecond = 60;

Ref<SpawnableEntity> Spawn(Engine& engine, const std::string& id, const Vec2& position) {
    return engine.Services().Resolve<ISpawnManager>().SpawnEntityWithID(id, WithZ(position), false, false);
}

/// Drops twenty limp soldiers onto one spot, a few at a time. They are kept awake: a sleeping heap costs next to
/// nothing, and when it falls asleep is chance.
void Heap(Playtester& player, const std::vector<float>& spots) {
    // Ten rounds of two soldiers make twenty for each spot, so five spots make a hundred.
    constexpr int kRounds = 10;
    constexpr std::array kOffsets{-0.45f, 0.45f};
    auto& population = player.GetEngine().Services().Resolve<PopulationManager>();
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Ref<SpawnableEntity>> dropped;
        for (const float spot : spots) {
            for (const float offset : kOffsets) {
                dropped.push_back(Spawn(player.GetEngine(), "soldier", {spot + offset, 4.2f}));
                dropped.back()->ForceFit();
                if (spots.size() > 1) population.EntityDeleted(*dropped.back());  // makes room beyond the limit
            }
        }
        player.Wait(0.1);
        for (const auto& soldier : dropped) {
            auto& controller = soldier->RequireComponent<SoldierPuppetController>();
            controller.Unpin();
            controller.GetPuppet().Muscles().front().Body().SetSleepThreshold(0.0f);
        }
        player.Wait(0.6);
    }
}

void SetUpPile(Playtester& player) {
    player.Press("Sandbox");
    Heap(player, {0.0f});
}

/// Five heaps like the pile, as far apart as the yard allows.
void SetUpCrowd(Playtester& player) {
    player.Press("Sandbox");
    Heap(player, {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f});
}

/// Frozen guns on both sides fire at whatever is dropped between them.
void SetUpFirefight(Playtester& player) {
    player.Press("Sandbox");
    float height = 0.5f;
    for (const char* id : {"minigun", "rifle", "shotgun", "laser"}) {
        // The first letter picks the side: rifle and laser go to the right and are flipped,
        // minigun and shotgun stay on the left.
        const bool onTheRight = id[0] == 'r' || id[0] == 'l';
        const Ref<SpawnableEntity> gun = Spawn(player.GetEngine(), id, {onTheRight ? 6.5f : -6.5f, height});
        auto& controller = gun->RequireComponent<EntityInteractionController>();
        controller.FreezeEntity();
        player.Wait(0.1);
        if (onTheRight) controller.FlipEvent();
        controller.ToggleActivateEvent();
        height += 0.6f;
    }
}

/// Keeps the sandbox full, and lights a stick of dynamite every two seconds.
void FeedFirefight(Engine& engine, int frame) {
    constexpr int kSpawnEvery = 6;
    constexpr std::array kTargets{"soldier", "crate", "human", "barrel", "dummy", "wood_block", "soldier"};
    const int count = frame / kSpawnEvery;
    // Steps through the whole numbers from -5 to 5 in scattered order: counts 0, 1, 2 and 3 give
    // -5, 0, 5 and -1. Since 5 and 11 share no factor, all eleven places come up before one
    // repeats, and they lie between the guns at -6.5 and 6.5.
    const auto x = static_cast<float>(count * 5 % 11 - 5);
    if (frame % kSpawnEvery == 0 && engine.Services().Resolve<PopulationManager>().CanSpawn(10)) {
        Spawn(engine, kTargets.at(count % kTargets.size()), {x, 2.6f});
    }
    // Lets through frames 1, 121, 241 and so on, which are never multiples of 6, so dynamite and a
    // target do not spawn in the same frame.
    if (frame % (2 * kFramesPerSecond) != 1) return;
    if (const auto dynamite = Spawn(engine, "dynamite", {x, 5.0f})) {
        dynamite->RequireComponent<EntityInteractionController>().ToggleActivateEvent();
    }
}

void SetUpBattle(Playtester& player) {
    player.Press("Battle");
    float x = 1.2f;
    for (const char* type :
         {"unarmed", "shield", "mallet", "shotgun", "pistol", "veteran", "rifle", "rifle", "minigun", "rpg"}) {
        player.Pick(std::string("battle_") + type);
        // Each entry is placed once on either side of the middle, from 1.2 for the first out to
        // 8.85 for the tenth.
        for (const float side : {-x, x}) player.Tap(Playtester::ToScreen({side, 0.2f}));
        x += 0.85f;
    }
    player.Wait(3.0);
    player.Press("Fight");
}

}  // namespace

std::vector<Workload> Workloads() {
    // A null act leaves the frames to run by themselves, and Measure checks for it.
    return {{"pile", SetUpPile, nullptr},
            {"firefight", SetUpFirefight, FeedFirefight},
            {"battle", SetUpBattle, nullptr},
            {"crowd", SetUpCrowd, nullptr}};
}

}  // namespace bench
