/*
 * Plays whole rounds of the slingshot mode: winning, losing, retrying, going home and resuming
 * from the saved level index. The tests act through scripted touches and button presses, then
 * compare the HUD counters, the level's name and the stored preferences. Others check the camera's
 * framing, and that a level left alone does not collapse. References to a level or its controller
 * are kept across a change of scene to see whether the old object is gone.
 */
#include "engine/camera/Camera.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/SlingshotTest.h"
#include "game/slingshot/targets/RazirEvidadisEnemyController.h"

namespace game {
namespace {

class SlingshotFlowTest : public SlingshotTest {
protected:
    static void KillEnemies() {
        for (auto* enemy : Level().GetComponentsInChildren<RazirEvidadisEnemyController>()) {
            enemy->GetHealth()->Kill(DamageType::Regular);
        }
    }
};

TEST_F(SlingshotFlowTest, TheWholeModeIsWonByTouches) {
    const auto isSavedAsWon = [] {
        EXPECT_TRUE(SaveStore::LoadFlag("event_boss_hunt_completed"));
        // The default of -1 tells a missing entry from a saved 0, the index a finished mode goes
        // back to.
        EXPECT_EQ(Preferences::GetInt(kIndexKey, -1), 0);
    };
    Checks checks{{"won.json", isSavedAsWon}, {"sandbox.json", [] { EXPECT_EQ(Scene::Name(), "MainScene"); }}};
    for (const std::string& name : LevelNames()) {
        checks[name + ".json"] = [name] { EXPECT_EQ(Level().Name(), name); };
    }
    PlayFile("slingshot/win.play", checks);
    // Starting again shows that the win was stored, and not just held in memory.
    Boot();
    isSavedAsWon();
}

TEST_F(SlingshotFlowTest, WastedShotsLoseTheLevelAndItComesAgain) {
    EnterLevel(0);
    const Ref<GameObject> first = Level();
    // No pull at all, straight into the ground, and backwards.
    for (const Vec2& pull : {Vec2(0, 0), Vec2(0, 4), Vec2(4, -1)}) {
        EXPECT_FALSE(Projectile()->TargetCollider()->IsEnabled());
        Pull(pull);
        // The wait is long enough for the next projectile to be loaded, so the next pull has
        // something to grab.
        Play("up 0\nwait 4.5");
    }
    EXPECT_EQ(Counters(), "0/3 2/2");
    ASSERT_TRUE(Offers("Retry", 8));
    Play("wait 1");
    // The lost level stays until Retry is pressed. Only then does the reference go empty.
    EXPECT_TRUE(first);
    Play("press Retry\nwait 0.1");
    EXPECT_FALSE(first);
    EXPECT_EQ(Level().Name(), "level_1");
    EXPECT_EQ(Counters(), "3/3 2/2");
    EXPECT_EQ(Preferences::GetInt(kIndexKey), 0);
}

TEST_F(SlingshotFlowTest, AWinCountsOnceTheShotRestsAndIsResumedInANewRun) {
    EnterLevel(0);
    Shoot(60);
    KillEnemies();
    EXPECT_EQ(Counters(), "2/3 0/2");
    EXPECT_FALSE(Offers("NextLevel", 4));
    ASSERT_TRUE(Offers("NextLevel", 12));
    // Once the win is offered, a further shot costs no projectile.
    Shoot(20);
    EXPECT_EQ(Counters(), "2/3 0/2");
    Play("press ToSandbox\nwait 0.2");
    EXPECT_EQ(Scene::Name(), "MainScene");
    EXPECT_EQ(Scene::FindFirst<RazirEvidadisLevelController>(), nullptr);

    Boot();
    Enter();
    EXPECT_EQ(Level().Name(), "level_2");
}

// The verdict comes when the last shot rests, so what that shot knocks over has to have fallen by then. These
// shots, low into the first hut and lobbed onto the roofs, once left a robot to topple after the level was lost.
TEST_F(SlingshotFlowTest, TheFirstLevelsLastShotIsJudgedOnceItsRobotsHaveFallen) {
    for (const Vec2& aim :
         {Vec2(-24.4f, 5.1f), Vec2(-23.08f, 3.9f), Vec2(-22.38f, 3.13f), Vec2(-23.26f, 4.28f), Vec2(-24.35f, 5.69f)}) {
        EnterLevel(0);
        // Two releases without a pull use up the first two projectiles, which makes the aimed shot
        // below the last one.
        Play("wait 1.9\ndown 0 -21 5.1\nup 0\nwait 5.5\ndown 0 -21 5.1\nup 0\nwait 5.5");
        const Ref<RazirEvidadisLevelController> level = Scene::FindFirst<RazirEvidadisLevelController>();
        Play(fmt::format("down 0 -21 5.1\nmove 0 {} {} 0.3\nup 0", aim.x, aim.y));
        // The controller switches itself off when it gives its verdict, which makes that the
        // moment to note the counters.
        ASSERT_TRUE(RunUntil([&] { return !level->IsEnabled(); }, 10)) << aim.x << " " << aim.y;
        const std::string judged = Counters();
        Seconds(6);
        EXPECT_EQ(Counters(), judged) << aim.x << " " << aim.y;
    }
}

TEST_F(SlingshotFlowTest, GoingHomeEndsAFlowThatHasBegun) {
    EnterLevel(0);
    KillEnemies();
    ASSERT_TRUE(Scene::FindFirst<RazirEvidadisLevelController>()->CheckForWin());
    Play("wait 1\npress GoHome\nwait 0.1");
    EXPECT_EQ(Scene::Name(), "MainMenuScene");
    EXPECT_FALSE(Offers("NextLevel", 3));
    EXPECT_EQ(Scene::FindFirst<RazirEvidadisLevelController>(), nullptr);
}

TEST_F(SlingshotFlowTest, AnySavedIndexGivesALevel) {
    const std::vector<std::string> levels = LevelNames();
    const auto count = static_cast<int>(levels.size());
    // An index beyond the list wraps around: with N levels, N + 1 gives the second and -1 the
    // last. A value that is no whole number counts as 0.
    for (const auto& [saved, level] :
         {std::pair{Json(count + 1), levels[1]}, {Json(-1), levels.back()}, {Json(2.5), levels[0]}}) {
        Boot();
        // Written as raw JSON, since the integer setter could not store 2.5.
        Storage::Get().Write("preferences", kIndexKey, saved);
        Enter();
        EXPECT_EQ(Level().Name(), level);
    }
    EXPECT_THROW(AddContent("test/no_levels", R"({"type": "RazirEvidadisConfiguration", "levels": []})"), ContentError);
}

TEST_F(SlingshotFlowTest, TheViewShowsTheLevelsWidthOnAnyScreenAndFollowsTheShot) {
    for (const int width : {960, 1680}) {
        _options.width = width;
        _options.height = 720;
        EnterLevel(0);
        Play("wait 1");
        const Ref<Camera> camera = Camera::Main();
        // The orthographic size is half the view's height, so times the aspect ratio it gives half
        // the width. That must be 29 on both screens: the size is 21.75 at 960 pixels and about
        // 12.43 at 1680.
        EXPECT_NEAR(camera->OrthographicSize() * static_cast<float>(width) / 720.0f, 29.0f, 1e-3f);
        EXPECT_NEAR(camera->GetTransform().Position().x, 0.0f, 0.01f);
        Shoot(45);
        Play("wait 2.5");
        EXPECT_GT(camera->GetTransform().Position().x, 3.0f);
    }
}

TEST_F(SlingshotFlowTest, ACameraWithoutAConfinerSaysSoAndStillHasItsDefaultSize) {
    auto& camera =
        Build(R"({"components": {"VirtualCamera": {}, "CameraController": {}}})").RequireComponent<CameraController>();
    camera.SetConfiner(nullptr);
    EXPECT_EQ(TakeError("No Confiner2D script attached to VirtualCamera"), 1);
    camera.SetSize(0);
    EXPECT_FLOAT_EQ(camera.RequireComponent<VirtualCamera>().OrthographicSize(), 12.9375f);
}

class SlingshotLevelTest : public SlingshotTest, public testing::WithParamInterface<int> {};

TEST_P(SlingshotLevelTest, StandsStillWhenLeftAlone) {
    EnterLevel(GetParam());
    const std::string counters = Counters();
    std::vector<std::pair<Ref<Rigidbody2D>, Vec2>> bodies;
    for (auto* body : Level().Find("Fort")->GetComponentsInChildren<Rigidbody2D>()) {
        // Ragdolls may sway, so of their bodies only the pelvis is held to its starting place.
        // Bodies outside a ragdoll are all checked.
        const bool isSwaying = body->GetComponentInParent<Brevmor2D>() != nullptr && body->Name() != "PelvisBody";
        if (!isSwaying) bodies.emplace_back(body, body->Position());
    }
    Steps(1500);
    EXPECT_EQ(Counters(), counters);
    for (const auto& [body, start] : bodies) {
        EXPECT_TRUE(testing_support::Near(body->Position(), start, 0.1f)) << body->GetGameObject().Path();
    }
}

// The end of the range is excluded, so this runs the saved indices 0 to 4.
INSTANTIATE_TEST_SUITE_P(Normal, SlingshotLevelTest, testing::Range(0, 5));

}  // namespace
}  // namespace game
