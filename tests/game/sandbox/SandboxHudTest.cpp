/*
 * Plays the sandbox through its on-screen controls and checks what the player can see and press.
 * SetUp enters the sandbox, then short scripts of presses, picks, taps and waits drive the game,
 * while the helpers read back colours, the population text and the reachable buttons. Colours are
 * compared with a sample taken earlier in the same test rather than with fixed values, so the
 * plain sample must be read before the state changes.
 */
#include "engine/inject/Container.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalGameManager.h"
#include "game/ui/build_menu/BuildMenuController.h"
#include "support/PlayTest.h"
#include "support/UiTest.h"

namespace {

using namespace game;
using namespace testing_support;

class SandboxHudTest : public PlayTest {
protected:
    void SetUp() override { Play("press Sandbox\nwait 0.3"); }

    static Color ColorOf(const std::string& name) { return Find(name).RequireComponent<Image>().GetColor(); }
    static std::string Population() { return Find("Population").GetComponentInChildren<Text>()->GetText(); }

    /// The item actions that can be pressed.
    static std::string Offered() {
        std::string names;
        // Names are joined in child order with a space after each, so an expected text such as
        // "Freeze Flip Delete " needs its last space, and an empty text means that no action can
        // be pressed.
        for (const auto& button : Find("ItemActions").Children())
            names += Reachable(button->Name()) ? button->Name() + " " : "";
        return names;
    }

    // Value is a share of the track's width, counted from its left end. It may lie outside 0 to 1:
    // at -0.1 the finger ends a tenth of the width to the left of the track, which tests the
    // slider's clamping.
    void Slide(const std::string& modifier, float value) {
        const Rect track = UiArea::Of(*Find(modifier).Find("Slider/Track")).OnScreen();
        _player->Down(0, track.Center());
        _player->Move(0, {track.x + track.width * value, track.Center().y}, 0.3);
        _player->Up(0);
        _player->Wait(0.1);
    }
};

TEST_F(SandboxHudTest, TheItemBarShowsWhatTheSelectedEntityOffersInItsOwnState) {
    Play("pick crate\ntap -2 1\npick plank\ntap 2 0.5\npress CloseBuildMenu\nwait 1.5");
    EXPECT_EQ(Offered(), "");
    const Color plain = ColorOf("Freeze");

    Play("tap -2 0.4\nwait 0.3\npress Freeze");
    EXPECT_EQ(Offered(), "Freeze Flip Delete ");
    const Color toggled = ColorOf("Freeze");
    EXPECT_NE(toggled, plain);

    // The plank is selected now. Freeze must look plain again although the crate is still frozen,
    // because the colour follows the selected entity and not the button.
    Play("tap 2 0.1\nwait 0.3");
    EXPECT_TRUE(Reachable("ToggleStretch"));
    EXPECT_EQ(ColorOf("Freeze"), plain);

    // Flip acts once and has no lasting state, so it stays plain, while the crate's Freeze is
    // still shown as on.
    Play("tap -2 0.4\nwait 0.3\npress Flip");
    EXPECT_EQ(ColorOf("Freeze"), toggled);
    EXPECT_EQ(ColorOf("Flip"), plain);

    Play("tap 0 3\nwait 0.1");
    EXPECT_EQ(Offered(), "");
}

TEST_F(SandboxHudTest, UndoWorksOncePerSpawnAndTheFlipButtonTurnsItsIcon) {
    EXPECT_FALSE(Reachable("Undo"));
    Play("pick crate\ntap 0 1\nwait 0.1");
    const std::string oneCrate = Population();
    EXPECT_NE(oneCrate, "0/100");
    // The second crate is undone and the first must stay: after one undo the button is gone until
    // something else is spawned.
    Play("tap 2 1\nwait 0.1\npress Undo\nwait 0.1");
    EXPECT_EQ(Population(), oneCrate);
    EXPECT_FALSE(Reachable("Undo"));

    for (const float facing : {-1.0f, 1.0f}) {
        Play("press GlobalFlip");
        EXPECT_NEAR(Find("GlobalFlip").Find("Icon")->GetTransform().Right().x, facing, 1e-4f);
    }
}

TEST_F(SandboxHudTest, ARefusalAtTheLimitShowsANoticeForOneSecondFromTheLastOne) {
    Play("pick anvil");
    const Ref<GameObject> notice = &Find("PopulationNotice");
    // An anvil adds 3 to the population, so 33 of them make 99 and the next one is refused. The
    // 120 taps are just a ceiling that keeps the loop finite if the notice never comes.
    for (int i = 0; i < 120 && !notice->IsActive(); ++i) {
        _player->Tap(playtest::Playtester::ToScreen({static_cast<float>(i % 8) * 1.2f - 4.0f, 4.2f}));
        _player->Wait(0.05);
    }
    ASSERT_TRUE(notice->IsActive());
    // The extra tap is refused too and restarts the second. When this script ends, about 1.3
    // seconds have passed since the first refusal but only 0.8 since the last, so the notice is
    // still up and already fading.
    Play("wait 0.5\ntap 5.8 4.2\nwait 0.8");
    EXPECT_TRUE(notice->IsActive());
    EXPECT_LT(notice->RequireComponent<Text>().GetColor().a, 0.5f);
    Play("wait 0.3");
    EXPECT_FALSE(notice->IsActive());
}

TEST_F(SandboxHudTest, TheSlidersChangeTimeAndGravityUntilTheSceneEnds) {
    Play("pick crate");
    Slide("Gravity", 0.5f);
    Slide("Time", -0.1f);
    // Half of 9.81 is 4.905. The time slider stops at 0.1, and the physics step shrinks along with
    // it, 0.02 × 0.1 = 0.002, so slow motion keeps the same number of steps per second of game
    // time.
    EXPECT_NEAR(Physics3D::Gravity().y, -4.905f, 0.01f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::StepLength(), 0.002f);
    // A crate was picked while the sliders were dragged, so this shows that a touch on the HUD
    // does not also spawn something behind it.
    EXPECT_EQ(Population(), "0/100");

    Play("press CloseBuildMenu\npress Menu");
    EXPECT_EQ(Scene::Name(), "MainMenuScene");
    EXPECT_EQ(GlobalGameManager::Instance->CurrentGameMode(), "sandbox");
    // Gravity and time are global, so without this reset the next scene would run with the
    // sandbox's values.
    EXPECT_FLOAT_EQ(Physics3D::Gravity().y, -9.81f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::StepLength(), 0.02f);
}

TEST_F(SandboxHudTest, OneItemIsChosenAtATimeAndNoneWhileTheMenuIsClosed) {
    const auto& selection = _engine->Services().Resolve<ISelectionManager>();
    const Color plain = ColorOf("crate");
    Play("pick crate\npress barrel\npress TabProps");
    EXPECT_EQ(selection.SelectedInventoryObject(), "barrel");
    EXPECT_EQ(ColorOf("crate"), plain);
    EXPECT_NE(ColorOf("barrel"), plain);

    Play("press barrel");
    EXPECT_FALSE(selection.SelectedInventoryObject());

    Play("press TabExplosives\npress bomb");
    EXPECT_FALSE(Reachable("crate"));
    EXPECT_EQ(ColorOf("TabProps"), ColorOf("TabWeapons"));
    EXPECT_NE(ColorOf("TabExplosives"), ColorOf("TabWeapons"));

    // Closing the menu drops the chosen bomb, so the tap in the yard spawns nothing. The open tab
    // is remembered, however: the bomb is in reach again, in its plain colour.
    Play("press CloseBuildMenu\ntap 0 2\npress Build\nwait 0.3");
    EXPECT_EQ(Population(), "0/100");
    EXPECT_TRUE(Reachable("bomb"));
    EXPECT_EQ(ColorOf("bomb"), plain);
}

TEST_F(SandboxHudTest, TheMiddleOfTheYardStartsInViewAndClearOnEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}, {1024, 768}}) {
        _options.width = width;
        _options.height = height;
        Boot();
        Play("press Sandbox\npick plank\ntap 0 0.5\nwait 1\ntap 0 0.1\nwait 0.3");
        // The plank has to be selected first, because the item bar takes up screen space too and
        // the points below must be clear while it is shown.
        ASSERT_NE(Offered(), "");
        for (const Vec2& place :
             {Vec2(-4, 0), Vec2(0, 0), Vec2(4, 0), Vec2(4, 2), Vec2(4, 4), Vec2(0, 4), Vec2(-4, 4)}) {
            const Vec2 point = playtest::Playtester::ToScreen(place);
            EXPECT_TRUE(Rect::FromMinMax({}, Vec2(width, height)).Contains(point));
            EXPECT_EQ(Ui::Raycast(point), nullptr) << width << ": " << place.x << ", " << place.y;
        }
    }
}

}  // namespace
