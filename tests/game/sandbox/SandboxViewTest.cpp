/*
 * Checks how touches pan and zoom the sandbox camera, how the backdrop is chosen and whether the
 * yard keeps a fast ball in. Fingers are mostly given in screen pixels, and the main camera's
 * position and size are compared with values worked out from the start view. State carries over
 * between gestures in a test, so a later expectation builds on the zoom or pan left by an earlier
 * one. The gesture helpers end in Lift, which gives the view time to settle before it is read.
 */
#include <set>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PlayTest.h"

namespace {

using namespace engine;
using namespace testing_support;

class SandboxViewTest : public PlayTest {
protected:
    static constexpr float kStartSize = 4.3f;
    // An orthographic size is half the height of the view, so 720 pixels show 8.6 units and one
    // pixel is about 0.0119 units. This holds only at the start zoom on a screen 720 pixels high.
    static constexpr float kUnitsPerPixel = 2.0f * kStartSize / 720.0f;
    const Vec2 _start{0.0f, 1.55f};

    void SetUp() override { Play("press Sandbox\nwait 0.3"); }

    static Vec2 View() { return XY(Camera::Main()->GetTransform().Position()); }
    static float Size() { return Camera::Main()->OrthographicSize(); }

    /// In screen pixels, like those below.
    void Drag(const Vec2& from, const Vec2& to) {
        _player->Down(0, from);
        _player->Move(0, to, 0.4);
        Lift();
    }

    void TwoFingers(const Vec2& first, const Vec2& second, const Vec2& firstTo, const Vec2& secondTo) {
        _player->Down(0, first);
        _player->Down(1, second);
        _player->Wait(0.25);
        _player->Move({firstTo, secondTo}, 0.3);
        Lift();
    }

    // Ends gestures of one or two fingers alike, which is why it asks whether a finger is down
    // before lifting it.
    void Lift() {
        _player->Wait(0.1);
        for (const int finger : {0, 1}) {
            if (_player->IsDown(finger)) _player->Up(finger);
        }
        _player->Wait(1.0);
    }
};

TEST_F(SandboxViewTest, OneFingerPansOnlyFromEmptySpace) {
    Play("pick crate\ntap 0 1\nwait 1");
    // This drag starts on the crate, so it moves the crate and not the view.
    Drag(playtest::Playtester::ToScreen({0.0f, 0.4f}), {900, 400});
    Drag({640, 670}, {300, 400});
    EXPECT_TRUE(Near(View(), _start, 0.01f));

    // The world stays under the finger on both axes: a screen height of 720 pixels shows 2 × 4.3 units.
    Drag({640, 500}, {320, 428});
    // The finger goes left and down, so the view goes right and up: 320 pixels are about 3.82
    // units and 72 pixels are 0.86.
    EXPECT_TRUE(Near(View(), _start + Vec2(320.0f, 72.0f) * kUnitsPerPixel, 0.01f));
}

TEST_F(SandboxViewTest, APinchZoomsWithinLimitsButNotWhileDraggingOrFromOnePoint) {
    // The fingers go from 100 to 150 pixels apart, so the size is divided by 1.5: 4.3 becomes
    // about 2.87.
    TwoFingers({600, 400}, {700, 400}, {600, 400}, {750, 400});
    EXPECT_NEAR(Size(), kStartSize / 1.5f, 0.01f);

    _player->Down(0, {600, 400});
    _player->Down(1, {700, 400});
    _player->Wait(0.25);
    // The event is queued directly so that the second finger lands on the first in one jump. The
    // distance is then 0, from which no zoom ratio can be formed, and the size must stay as it
    // was.
    Input::Enqueue(FingerPhase::Move, 1, {600, 400});
    Lift();
    EXPECT_NEAR(Size(), kStartSize / 1.5f, 0.01f);

    // Finger 0 holds the crate while finger 1 moves away from it. That is a drag of an entity, so
    // the spread must not count as a pinch.
    Play("pick crate\ntap 0 2\nwait 1\ndown 0 0 0.6\nwait 0.3\ndown 1 1 2\nmove 1 3 2 0.3\nup 1\nup 0\nwait 0.5");
    EXPECT_NEAR(Size(), kStartSize / 1.5f, 0.01f);

    // From 20 to 600 pixels is a ratio of 30, which would give a size below 0.1, so the result
    // shows the lower limit of 2.2.
    TwoFingers({600, 500}, {620, 500}, {600, 500}, {1200, 500});
    EXPECT_NEAR(Size(), 2.2f, 0.01f);
}

TEST_F(SandboxViewTest, TheViewStaysInsideItsBoxAndIsCentredWhenWiderThanIt) {
    _options.width = 2520;
    _options.height = 1080;
    Boot();
    Play("press Sandbox");
    for (int i = 0; i < 3; ++i) Drag({2000, 850}, {100, 100});
    // Position plus half the view is its upper right corner, which must stop at the corner of the
    // box however far the drags would go.
    EXPECT_TRUE(Near(View() + kStartSize * Vec2(Camera::Main()->Aspect(), 1.0f), {21.5f, 17.5f}, 0.01f));

    // The pinch asks for far more than the upper limit of 9.5. At that size half the view is 9.5 ×
    // 2520 / 1080, about 22.2 units wide, more than the box's 21.5, so the view cannot fit and is
    // centred at x = 0.
    TwoFingers({600, 600}, {1600, 600}, {600, 600}, {620, 600});
    EXPECT_NEAR(Size(), 9.5f, 0.01f);
    EXPECT_NEAR(View().x, 0.0f, 0.01f);
}

TEST_F(SandboxViewTest, TheTwoFingerCameraIgnoresFingersOnTheHudAndRestsOnASelectedEntity) {
    AddContent("scenes/TwoFingerYard",
               R"({"base": "scenes/MainScene", "children": {"View": {"children": {"VirtualCamera": {
        "components": {"SandboxCameraController": null, "SandboxCameraController2Finger": {
            "virtualCamera": ".", "followObject": "../CameraFollow", "touchPanMultiplier": 8.6, "minMaxZoom": [2, 8]}}}}}}})");
    _engine->OpenScene("TwoFingerYard");
    // Neither gesture may move this camera: the first has a single finger, and the second has one
    // of its two fingers on the HUD.
    Drag({640, 500}, {320, 500});
    TwoFingers({640, 670}, {700, 400}, {640, 670}, {1000, 400});
    EXPECT_TRUE(Near(View(), _start, 0.01f));

    // The midpoint goes from x = 650 to 522, so the view pans 128 pixels' worth, about 1.53 units.
    // The distance doubles from 100 to 200, so the size halves to 2.15. Pan and zoom come from the
    // same gesture.
    TwoFingers({600, 400}, {700, 400}, {422, 400}, {622, 400});
    EXPECT_TRUE(Near(View(), _start + Vec2(128.0f * kUnitsPerPixel, 0.0f), 0.01f));
    EXPECT_NEAR(Size(), kStartSize / 2.0f, 0.01f);

    Play("pick crate\ntap 3 2\npress CloseBuildMenu\nwait 1\ntap 3 0.4\nwait 1");
    TwoFingers({200, 550}, {300, 550}, {100, 550}, {500, 550});
    EXPECT_TRUE(Near(View(), {3.0f, 0.4f}, 0.05f));
    EXPECT_NEAR(Size(), kStartSize / 2.0f, 0.01f);

    // A tap on empty space ends the selection, and pinching works again: 200 to 100 pixels doubles
    // the size from 2.15 back to 4.3.
    Play("tap 1 1.5");
    TwoFingers({200, 550}, {400, 550}, {250, 550}, {350, 550});
    EXPECT_NEAR(Size(), kStartSize, 0.01f);
}

TEST_F(SandboxViewTest, TheGridComesFirstAndThenEveryBackdropByChance) {
    EXPECT_TRUE(Find("Grid").IsActive());
    std::set<const Sprite*> seen;
    for (int visit = 0; visit < 30; ++visit) {
        _engine->OpenScene("MainScene");
        const auto& picture = Find("Background").Find("Picture")->RequireComponent<SpriteRenderer>();
        EXPECT_NE(picture.IsEnabled(), Find("Grid").IsActive());
        // The null pointer stands for the grid, so the grid counts as one entry beside the
        // pictures. If the four were equally likely, 30 visits would miss one of them less than
        // once in a thousand runs.
        seen.insert(picture.IsEnabled() ? picture.GetSprite() : nullptr);
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST_F(SandboxViewTest, NothingEscapesTheYardAtAnySpeed) {
    Play("pick basketball\ntap 0 2\nwait 0.1");
    const Ref<Rigidbody> ball = Find("Objects").GetComponentInChildren<Rigidbody>();
    for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(-1, 0.4f, 0), Vec3(0, 1, 0), Vec3(1, -1, 0), Vec3(0, -1, 0)}) {
        // At 400 units a second and a step of 0.02 seconds the ball covers 8 units per step,
        // enough to jump over a thin wall that is tested only at the ends of a step.
        ball->SetVelocity(direction * 400.0f);
        Steps(50);
        // The extra parentheses are needed: the commas inside the braces would otherwise split the
        // macro's argument.
        EXPECT_TRUE((Rect{-20, 0, 40, 16}.Contains(XY(ball->Position()))));
    }
}

}  // namespace
