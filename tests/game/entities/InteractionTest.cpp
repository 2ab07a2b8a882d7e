/*
 * Plays scripted touches in the sandbox and checks selection, dragging, turning and snapping.
 * Place puts things into the scene, Play runs a script of taps, waits and key presses, and the
 * tests then read the services, the controllers or the physics bodies. Event handlers collect what
 * happened, in order, into plain variables.
 */
#include <array>
#include <string>
#include <vector>

#include "game/entities/actions/ItemActionsManager.h"
#include "game/entities/interaction/InteractionManager.h"
#include "support/SandboxTest.h"

namespace game {
namespace {

using testing_support::Near;

class InteractionTest : public SandboxTest {
protected:
    InteractionTest() { EnterSandbox(); }
};

TEST_F(InteractionTest, APressSelectsATapOnNothingUnselectsAndWhatGoesTakesItsSelectionAlong) {
    Place("crate", -2.0f, 0.41f);
    Place("barrel", 2.0f, 0.46f);
    auto& selection = Service<ISelectionManager>();
    std::string heard;
    selection.OnSelect.Add(&selection, [&](SpawnableEntity& entity) { heard += " +" + entity.Name(); });
    selection.OnUnselect.Add(&selection, [&](SpawnableEntity& entity) { heard += " -" + entity.Name(); });
    auto& actions = Service<ItemActionsManager>();
    actions.OnDelete.Add(&selection, [&](SpawnableEntity& /*entity*/) { heard += " delete"; });

    // Tapping the selected crate unselects and selects it again. The last tap hits the floor,
    // which keeps the barrel selected; the later tap at height 3 hits nothing and clears it.
    Play("tap -2 0.4\ntap -2 0.4\ntap 2 0.4\ntap 0 -0.05");
    EXPECT_EQ(std::exchange(heard, ""), " +crate -crate +crate -crate +barrel") << "the floor is not nothing";
    // The cast makes a value outside the known actions, which must be refused rather than ignored.
    EXPECT_THROW(actions.PerformAction(static_cast<ItemActionType>(9)), ArgumentOutOfRange);
    Play("tap 0 3\ntap 2 0.4\npress Delete\ntap -2 0.4");
    EXPECT_EQ(std::exchange(heard, ""), " -barrel +barrel delete -barrel +crate");
    // Destroying the selected thing must still report the unselect, or listeners would keep a dead
    // entity.
    Destroy(Thing("crate"));
    Frames();
    EXPECT_EQ(std::exchange(heard, ""), " -crate");

    const SpawnableEntity* ghost = Service<ISpawnManager>().SpawnEntityWithID("plank", kUp, false, false);
    selection.SelectObjectOnScene(&ghost->GetTransform(), Service<InteractionManager>());
    // For this entity an unselect is reported without any select before it, and nothing ends up
    // selected.
    EXPECT_EQ(heard, " -plank");
    EXPECT_EQ(selection.SelectedEntity(), nullptr);
    Frames();
}

TEST_F(InteractionTest, OnlyADraggableThingThatStillExistsIsHandedTheDrag) {
    auto& manager = Service<InteractionManager>();
    int hints = 0;
    manager.OnFirstDrag.Add(&manager, [&] { ++hints; });
    Place("crate", 0.0f, 0.41f);
    ControllerOf("crate").AllowDragEvent(false);

    Play("down 0 0 0.4\nwait 0.2");
    // The manager follows the finger even when the thing under it refuses the drag; the refusal
    // shows in the controller and in the hint not being given.
    EXPECT_TRUE(manager.IsDragging());
    EXPECT_FALSE(ControllerOf("crate").IsDragging());
    EXPECT_EQ(hints, 0);

    ControllerOf("crate").AllowDragEvent(true);
    // Two full drags follow, but the first-drag hint is given once.
    Play("up 0\nwait 0.1\ndown 0 0 0.4\nwait 0.3\nup 0\nwait 0.1\ndown 0 0 0.4\nwait 0.3");
    EXPECT_TRUE(ControllerOf("crate").IsDragging());
    EXPECT_EQ(hints, 1);

    // Destroyed while the finger is still down, so both the running drag and the release must cope
    // with a thing that is gone.
    Destroy(Thing("crate"));
    Play("wait 0.1\nup 0\nwait 0.1");
    EXPECT_FALSE(manager.IsDragging());
}

TEST_F(InteractionTest, ThePullFadesNearTheFingerAndPassesOnceRoundAClosedChain) {
    // At a gap of 0.3 the pull of 9.5 is below the 10 taken off, so nothing moves. At 0.5, 15.8 -
    // 10 is 5.8, of which fading leaves about a quarter, 1.451. At 2 the full 53.2 applies, unless
    // the maximum of 20 caps it.
    struct Case {
        float gap;
        float maxForce;
        float speed;
    };
    // At damping 50 and stiffness 500 the speed is 31.6 for each unit of gap, less 10.
    const std::array cases{Case{0.3f, 1000.0f, 0.0f}, Case{0.5f, 1000.0f, 1.451f}, Case{2.0f, 1000.0f, 53.21f},
                           Case{2.0f, 20.0f, 20.0f}};
    // The finger stays down for all the cases, so the live position remains the target.
    Play("down 0 0 3\nwait 0.1");
    auto& touches = Service<TouchManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        GameObject& chain = Build(R"({"components": {"SpawnableEntity": {}, "EntityInteractionController": {}},
            "children": {
                "A": {"components": {"Rigidbody": {"mass": 2}, "ConfigurableJoint": {"connectedBody": "../B"}}},
                "B": {"components": {"Rigidbody": {"mass": 4}, "ConfigurableJoint": {"connectedBody": "../A"}}}}})",
                                  {.position = touches.TouchLiveWorldPosition() - kRight * c.gap});
        auto& grabbed = chain.Find("A")->RequireComponent<Rigidbody>();
        chain.RequireComponent<IInteractable>().StartDragEvent({touches, c.maxForce, 50.0f, 500.0f, {}, grabbed});

        Steps();

        EXPECT_NEAR(grabbed.Velocity().x, c.speed, 0.02f);
        // The two joints form a ring, so the pull must reach B once and not come round to A again.
        // B has twice the mass and gets half the speed.
        EXPECT_NEAR(chain.Find("B")->RequireComponent<Rigidbody>().Velocity().x, c.speed / 2.0f, 0.02f);
        Destroy(chain);
    }
}

TEST_F(InteractionTest, ASecondTouchTesterTurnsAFrozenThingLikeAFinger) {
    Place("crate", 0.0f, 2.0f, true);
    Build(R"({"position": [2, 4], "components": {"SecondTouchTester": {}}})");

    Play("down 0 0 2\nwait 0.3");

    EXPECT_TRUE(Near(At("crate"), {0.0f, 2.0f}, 0.01f));
    // From the crate at (0, 2) to the tester at (2, 4) the direction is (2, 2), which is 45
    // degrees.
    EXPECT_NEAR(Thing("crate").GetTransform().EulerAngles().z, 45.0f, 0.5f);
}

TEST_F(InteractionTest, ABlockDoesNotSnapOntoATiltedOneOrFromBelow) {
    Place("wide_block", -2.0f, 1.0f, true)->GetTransform().SetEulerAngles({0.0f, 0.0f, 10.0f});
    Place("wide_block", 2.0f, 3.0f, true);

    // Both blocks are placed slightly off the wide ones, so a snap would show as a changed
    // position. The first lies above a block tilted by 10 degrees, the second underneath a level
    // one.
    Place("wood_block", -1.8f, 2.1f, true);
    Place("stone_block", 2.2f, 2.0f, true);

    EXPECT_TRUE(Near(At("wood_block"), {-1.8f, 2.1f}));
    EXPECT_TRUE(Near(At("stone_block"), {2.2f, 2.0f}));
}

}  // namespace
}  // namespace game
