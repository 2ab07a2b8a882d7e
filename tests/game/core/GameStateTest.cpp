/*
 * Checks state shared by the whole game: the time scale and input update mode around a pause, the
 * one global manager, and the switch from one open game mode to the next. The tests call the
 * managers directly and read the effect back from Time, Input, the scene or a HUD.
 */
#include "engine/async/Routines.h"
#include "engine/input/Input.h"
#include "game/core/GameModesManager.h"
#include "game/core/GamePauseManager.h"
#include "game/core/GlobalGameManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using GameStateTest = testing_support::EngineTest;

struct PlainHud : GameModeUIController {};

struct PlainMode : GameModeControllerBase {
    explicit PlainMode(GameModeUIController& hud) : GameModeControllerBase(hud) {}
};

TEST_F(GameStateTest, AResumeRestoresTheTimeScaleThatTheFirstPauseSaved) {
    Time::SetScale(0.4f);
    // Resuming with nothing paused must not spoil the scale of 0.4. The second pause must not save
    // the 0 set by the first, or the last resume would leave time standing.
    GamePauseManager::ResumeGame();
    GamePauseManager::PauseGame();
    GamePauseManager::PauseGame();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Input::UpdateMode(), InputUpdateMode::FrameUpdate);

    GamePauseManager::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.4f);
    EXPECT_EQ(Input::UpdateMode(), InputUpdateMode::PhysicsStep);
}

TEST_F(GameStateTest, ASecondGlobalManagerGivesWayToTheFirst) {
    Scene::Create("First").AddComponent<GlobalGameManager>().SetCurrentMode("battle");
    Scene::Create("Second").AddComponent<GlobalGameManager>();
    Frames();

    EXPECT_TRUE(FindAll("Second").empty());
    EXPECT_EQ(GlobalGameManager::Instance->CurrentGameMode(), "battle");
}

TEST_F(GameStateTest, OpeningAModeClosesTheActiveOne) {
    auto& firstHud = Scene::Create("First").AddComponent<PlainHud>();
    auto& secondHud = Scene::Create("Second").AddComponent<PlainHud>();
    // Starts disabled, so finding it enabled later proves that opening its mode switched it on.
    secondHud.SetEnabled(false);
    PlainMode first(firstHud);
    PlainMode second(secondHud);
    GameModesManager modes;

    StartRoutine(modes, modes.OpenGameMode(first));
    StartRoutine(modes, modes.OpenGameMode(second));

    EXPECT_FALSE(firstHud.IsEnabled());
    EXPECT_TRUE(secondHud.IsEnabled());
}

}  // namespace
}  // namespace game
