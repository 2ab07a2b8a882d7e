/*
 * Checks the sandbox's own rules: placing, cost, dragging, freezing, stretching, stacking, blasts
 * and clearing. Most tests fill a map from snapshot names to functions and pass it to PlayFile,
 * whose script holds the touches, so a test has to be read together with its .play file. The rest
 * write their touches inline after EnterSandbox or a press of the Sandbox button. Locals captured
 * by reference carry values from one snapshot to the next.
 */
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GlobalGameManager.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "support/SandboxTest.h"

namespace game {
namespace {

using testing_support::Near;
using SandboxPlayTest = SandboxTest;

TEST_F(SandboxPlayTest, ThingsArePlacedRefusedUndoneAndDeletedAtTheirCost) {
    int counted = 0;
    Checks checks;
    checks["resting.json"] = [&] {
        EXPECT_TRUE(Near(At("crate"), {0.0f, 0.4f}, 0.02f));
        EXPECT_TRUE(Thing("crate").RequireComponent<Renderer>().IsEnabled());
        EXPECT_EQ(Population(), 2);
        // Counting begins at this snapshot. The handler keeps a reference to counted, which
        // therefore lives outside the check.
        auto& population = Service<PopulationManager>();
        population.ObjectSpawned.Add(&population, [&] { ++counted; });
    };
    checks["refused.json"] = [&] {
        EXPECT_EQ(counted, 1);
        EXPECT_EQ(Things("crate").size(), 1U);
        EXPECT_TRUE(Near(At("crate"), {0.0f, 0.4f}, 0.02f));
        EXPECT_EQ(Population(), 2);
    };
    // Population is a sum of costs, not a number of things. The crate accounts for 2, the barrel
    // raises it to 4, undoing returns it to 2 and deleting leaves 0.
    checks["two.json"] = [&] { EXPECT_EQ(Population(), 4); };
    checks["undone.json"] = [&] {
        EXPECT_TRUE(Things("barrel").empty());
        EXPECT_EQ(Population(), 2);
    };
    checks["deleted.json"] = [&] {
        EXPECT_TRUE(Find("Objects").Children().empty()) << "a tap on a thing selects it and places nothing";
        EXPECT_EQ(Population(), 0);
    };
    checks["home.json"] = [] {
        EXPECT_EQ(Scene::Name(), "MainMenuScene");
        EXPECT_EQ(GlobalGameManager::Instance->CurrentGameMode(), "");
    };
    PlayFile("sandbox/placing.play", checks);
}

TEST_F(SandboxPlayTest, ADraggedCrateReachesTheFingerTurnsToASecondAndFliesOnWhenLetGo) {
    Checks checks;
    checks["carried.json"] = [] { EXPECT_TRUE(Near(At("crate"), {0.0f, 3.0f}, 0.2f)); };
    checks["turned.json"] = [] {
        // Worked out from where the crate really is, so its distance from the ideal spot does not
        // use up the 2 degrees of tolerance.
        const float toFinger = Heading(Vec2(2.0f, 4.0f) - At("crate"));
        EXPECT_NEAR(Thing("crate").GetTransform().EulerAngles().z, toFinger, 2.0f);
    };
    checks["thrown.json"] = [] {
        EXPECT_GT(At("crate").x, 1.5f);
        EXPECT_FALSE(ControllerOf("crate").IsDragging());
    };
    PlayFile("sandbox/dragging.play", checks);
}

TEST_F(SandboxPlayTest, AFrozenPlankFollowsOneFingerAndSpansTwo) {
    Checks checks;
    checks["carried.json"] = [] { EXPECT_TRUE(Near(At("plank"), {-1.5f, 1.0f}, 0.02f)); };
    checks["stretched.json"] = [] {
        const GameObject& plank = Thing("plank");
        // A centre of (0, 2.5), a direction of (0.8, 0.6) and a length of 5 put the ends at (-2,
        // 1) and (2, 4).
        EXPECT_TRUE(Near(At("plank"), {0.0f, 2.5f}, 0.02f));
        EXPECT_TRUE(Near(plank.GetTransform().Right(), {0.8f, 0.6f, 0.0f}, 0.01f));
        EXPECT_NEAR(plank.RequireComponent<BoxCollider>().Size().x, 5.0f, 0.02f);
        // The picture must stretch along with the collider, or the plank would collide where
        // nothing is drawn.
        EXPECT_NEAR(plank.RequireComponent<SpriteRenderer>().Size().x, 5.0f, 0.02f);
    };
    checks["flipped.json"] = [] {
        EXPECT_TRUE(ControllerOf("plank").IsFlipped());
        EXPECT_TRUE(Near(Thing("plank").GetTransform().Right(), {-0.8f, -0.6f, 0.0f}, 0.01f));
    };
    // Once it is no longer held up, the plank lies flat, with its centre 0.1 above the floor.
    checks["fallen.json"] = [] { EXPECT_NEAR(At("plank").y, 0.1f, 0.02f); };
    PlayFile("sandbox/stretching.play", checks);
}

TEST_F(SandboxPlayTest, AFrozenBridgeSlidesAlongTheFloorAndStopsAtTheWall) {
    EnterSandbox();
    // The bridge is held 2.05 right of its centre and keeps that offset, so a finger at x = 3.05
    // puts it at 1. The finger goes below the floor to y = -2, but the bridge stops at 0.6 while
    // still sliding sideways.
    Play("pick bridge\ntap 0 2\nwait 0.5\ndown 0 2.05 2\nwait 0.2\nmove 0 3.05 -2 0.5\nwait 0.2\nup 0");
    EXPECT_TRUE(Near(At("bridge"), {1.0f, 0.6f}, 0.02f));

    // The camera is moved first so that touches near the wall fall within view.
    Find("CameraFollow").GetTransform().SetPosition({16.0f, 2.0f, 0.0f});
    Place("bridge", 16.0f, 2.0f);
    Play("wait 1\ndown 0 13.95 2\nwait 0.2\nmove 0 19 3 0.5\nwait 0.2\nup 0");
    // Unhindered, the centre would reach 19 + 2.05 = 21.05. The wall holds it at 17.8, yet it
    // still follows the finger up to 3. Index 1 picks the second bridge.
    EXPECT_TRUE(Near(At("bridge", 1), {17.8f, 3.0f}, 0.02f));
}

TEST_F(SandboxPlayTest, AFrozenPlankTurnedOnTheFloorRisesInsteadOfSinkingIntoIt) {
    EnterSandbox();
    Place("plank", 0.0f, 0.1f, true);
    // The second finger lies up and to the right of the first, so the plank has to tilt while it
    // rests on the floor.
    Play("down 0 0.5 0.1\nwait 0.3\ndown 1 1.5 1.5\nwait 0.5\nup 1\nup 0\nwait 0.2");
    const GameObject& plank = Thing("plank");
    EXPECT_GT(plank.GetTransform().EulerAngles().z, 20.0f);
    // Turning about its centre alone would push the lower end under the floor. The lowest point
    // must stay at 0, which means that the plank was lifted.
    EXPECT_NEAR(plank.RequireComponent<BoxCollider>().WorldBounds().Min().y, 0.0f, 0.01f);
}

TEST_F(SandboxPlayTest, BlocksSnapIntoATowerThatStandsStill) {
    // The centres rise in steps of 0.8. The same check runs right after snapping and again later,
    // so a tower that drifts or leans fails the second time.
    const auto tower = [] {
        EXPECT_TRUE(Near(At("wood_block"), {0.4f, 1.2f}, 0.02f));
        EXPECT_TRUE(Near(At("stone_block"), {0.4f, 2.0f}, 0.02f));
        EXPECT_TRUE(Near(At("wide_block", 1), {0.4f, 2.8f}, 0.03f));
    };
    PlayFile("sandbox/stacking.play", {{"snapped.json", tower}, {"standing.json", tower}});
}

TEST_F(SandboxPlayTest, ABlastBreaksAndThrowsWhatIsNear) {
    const auto healthOf = [](const std::string& id) {
        return Thing(id).RequireComponent<VeskoPlayHealth>().CurrentHealthPercent();
    };
    Checks checks;
    checks["burning.json"] = [&] { EXPECT_EQ(healthOf("crate"), 1.0f); };
    checks["blasted.json"] = [&] {
        EXPECT_TRUE(Things("dynamite").empty());
        EXPECT_TRUE(Things("crate").empty());
        // The broken crate is replaced by its pieces. This has to hold before Piece2 is looked up.
        ASSERT_EQ(FindAll("crate_pieces").size(), 1U);
        EXPECT_GT(Find("Piece2").GetTransform().Position().x, 2.0f) << "the pieces fly with the blast";
        EXPECT_LT(At("stone_block").x, -3.0f);
        EXPECT_LT(healthOf("stone_block"), 0.7f);
        // The barrel shows the limit of the blast: it must lose nothing, while the stone block is
        // both thrown and damaged.
        EXPECT_EQ(healthOf("barrel"), 1.0f);
        EXPECT_EQ(Population(), 3);
    };
    PlayFile("sandbox/blast.play", checks);
}

TEST_F(SandboxPlayTest, EachExplosiveWaitsForItsOwnCause) {
    const auto left = [](size_t count) -> std::function<void()> {
        // The count is captured by value because the returned function runs long after this call
        // has ended.
        return
            [count] { EXPECT_EQ(Things("mine").size() + Things("gas_barrel").size() + Things("bomb").size(), count); };
    };
    // The three kinds are counted together. All 3 are gone after the chain, a later one survives
    // being dropped, and the slam and the activation must each leave none.
    PlayFile("sandbox/explosives.play", {{"armed.json", left(3)},
                                         {"chained.json", left(0)},
                                         {"dropped.json", left(1)},
                                         {"slammed.json", left(0)},
                                         {"activated.json", left(0)}});
}

TEST_F(SandboxPlayTest, AfterClearingTwiceEveryTouchIsHandledOnce) {
    size_t listeners = 0;
    int spawns = 0;
    int selections = 0;
    Checks checks;
    checks["fresh.json"] = [&] { listeners = ListenerCount::Total(); };
    checks["cleared.json"] = [&] {
        // Handlers left over from a cleared scene would raise this total. The test adds its own
        // listeners only after the comparison.
        EXPECT_LE(ListenerCount::Total(), listeners);
        EXPECT_EQ(Population(), 0);
        auto& population = Service<PopulationManager>();
        population.ObjectSpawned.Add(&population, [&] { ++spawns; });
        Service<ISelectionManager>().OnSelect.Add(&population, [&](SpawnableEntity& /*entity*/) { ++selections; });
    };
    checks["touched.json"] = [&] {
        // A handler registered twice would give 2 here.
        EXPECT_EQ(spawns, 1);
        EXPECT_EQ(selections, 1);
        // A freeze handled twice would cancel itself out and read as not frozen, so this also
        // detects doubled touches.
        EXPECT_TRUE(ControllerOf("crate").IsFreezeToggled());
        EXPECT_FALSE(ControllerOf("crate").IsFlipped());
    };
    PlayFile("sandbox/clearing.play", checks);
}

TEST_F(SandboxPlayTest, TwoMinutesOfRandomPlayLogNoErrorAndKeepThePopulationTrue) {
    Play("press Sandbox\nmonkey 120");

    int costs = 0;
    // Inactive objects are visited too, so an entity that is switched off still adds its cost.
    Scene::Visit(Inactive::Include, [&](const GameObject& object) {
        const auto* entity = object.GetComponent<SpawnableEntity>();
        // Entities without a HUD are left out of the sum.
        if (entity != nullptr && entity->GetSandboxHud() != nullptr) costs += entity->PopulationCost();
    });
    EXPECT_EQ(Population(), costs);
}

}  // namespace
}  // namespace game
