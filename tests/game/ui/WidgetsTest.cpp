/*
 * Builds small interface components from JSON fragments, lets frames run and compares the sizes,
 * positions or states that result with values worked out by hand. Popups are awaited through a
 * coroutine that writes how its wait ended into a string, and the scene reloader is watched
 * through a Ref that turns false once its object is gone. The tables for the grids and for the
 * physics panel are walked inside a single test, so a round has to clean up after itself or reckon
 * with what the previous one left.
 */
#include <fmt/core.h>

#include "engine/async/Routines.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Screen.h"
#include "game/ui/PopupBase.h"
#include "game/ui/debug/ReloadScene.h"
#include "game/ui/debug/UIDebugPhysics.h"
#include "game/ui/widgets/FlexibleGridLayoutGroup.h"
#include "support/UiTest.h"

namespace {

using namespace game;
using namespace testing_support;
using WidgetsTest = UiTest;

class PlainPopup : public PopupBase {};

// Popup and token are taken by value so that they live in the coroutine frame, whereas outcome has
// to point to a string that outlives the wait. Cancelled is turned into text here, and an outcome
// that is still empty means that the wait goes on.
Task<> AwaitPopup(Ref<PopupBase> popup, CancellationToken token, std::string* outcome) {
    try {
        co_await popup->ShowAndHide(token);
        *outcome = "hidden";
    } catch (const Cancelled&) {
        *outcome = "cancelled";
    }
}

TEST_F(WidgetsTest, APopupIsAwaitedUntilItIsHiddenAndOutlastsACancelledWait) {
    GameObject& flow = Scene::Create("Flow");
    const Ref<PopupBase> popup = &Build(R"({"active": false})").AddComponent<PlainPopup>();
    CancellationSource source;
    std::string first;
    std::string second;
    StartRoutine(flow, AwaitPopup(popup, source.Token(), &first));
    StartRoutine(flow, AwaitPopup(popup, {}, &second));

    // The second wait was given a default token, so this must end the first one alone and leave
    // the popup, which was built inactive, open for the other.
    source.Cancel();
    Frames(3);
    EXPECT_EQ(first, "cancelled");
    EXPECT_EQ(second, "");
    ASSERT_TRUE(popup && popup->GetGameObject().IsActive());

    popup->ForceHide();
    Frames();
    EXPECT_EQ(second, "hidden");
    EXPECT_FALSE(popup);
}

TEST_F(WidgetsTest, GridsShareTheirRectangleAmongTheirCells) {
    // Ten cells share 430 by 300, less 5 + 15 of padding in the width. Four columns give (410 - 3
    // * 10) / 4 = 95, and their three rows (300 - 2 * 10) / 3 = 93.333. Two rows give (300 - 10) /
    // 2 = 145 and five columns of (410 - 4 * 10) / 5 = 74. A count of 0 leaves the size it would
    // decide at 100. With an aspect ratio of 0.5 the height follows the width: 200 * 0.5 = 100.
    const struct {
        const char* components;
        Vec2 cell;
    } cases[] = {
        {R"("ResponsiveGridLayout": {}, "GridLayout": {)", {130, 93.333f}},
        {R"("ResponsiveGridLayout": {"numberOfColumns": 0}, "GridLayout": {)", {100, 93.333f}},
        {R"("FlexibleGridLayoutGroup": {)", {100, 100}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedColumnCount", "constraintCount": 0,)", {100, 100}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedColumnCount", "constraintCount": 4,)", {95, 93.333f}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedRowCount",)", {74, 145}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedRowCount", "offAxisScaling": "Count",)", {410, 145}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedRowCount", "offAxisScaling": "Count", "offAxisCount": 0,)",
         {100, 145}},
        {R"("FlexibleGridLayoutGroup": {"constraint": "FixedColumnCount", "offAxisScaling": "AspectRatio", "offAxisAspectRatio": 0.5,)",
         {200, 100}},
    };
    for (const auto& [components, cell] : cases) {
        // An entry leaves its last brace open, after a comma if it has settings of its own, so
        // that spacing and padding land in the same component. Doubled braces come out of fmt as
        // single ones.
        BuildCanvas(fmt::format(R"("Grid": {{"components": {{"RectTransform": {{"size": [430, 300]}},
                                    {} "spacing": [10, 10], "padding": [5, 0, 15, 0]}}}}}})",
                                components));
        for (int i = 0; i < 10; ++i) Make("ui/icon", {.parent = &Find("Grid").GetTransform()});
        Frames();
        EXPECT_TRUE(Near(OnScreen("icon").Size(), cell, 0.01f)) << components;
        Destroy(Find("Grid"));
    }
}

TEST_F(WidgetsTest, TheSafeAreaFollowsTheScreen) {
    Make("ui/canvas");
    // The screen changes after the canvas was made, so the layout has to react to the change and
    // not just read the area once.
    Screen::Get().Resize(1080, 2400);
    Screen::Get().SetSafeArea({0, 80, 1080, 2200});
    Frames();
    EXPECT_TRUE(Near(OnScreen("Safe"), {0, 80, 1080, 2200}));
}

TEST_F(WidgetsTest, SmallHelpersPlaceStretchAndEnable) {
    BuildCanvas(R"(
        "Picture": {"components": {
            "RectTransform": {"size": [320, 320]}, "Image": {"sprite": "menu/card_battle", "mode": "Fit", "enabled": false},
            "EnableImageOnStart": {"image": "."},
            "AdjustToImageUI": {"image": ".", "imageTransform": ".", "textTransform": "Caption", "textRelativePosition": [0.25, 1]}},
            "children": {"Caption": {"base": "ui/icon"},
                         "Short": {"components": {"RectTransform": {"size": [30, 0]}, "StretchVerticallyToFit": {"rectToFit": "../Caption"}}},
                         "Capped": {"components": {"RectTransform": {}, "StretchVerticallyToFit": {"rectToFit": "/Tall"}}}}},
        "Tall": {"components": {"RectTransform": {"size": [10, 900]}}})");
    EXPECT_EQ(Ui::Raycast({640, 360}), &Find("Picture"));
    // The relative position counts from the drawn picture, 320 by 240 within its square: (0.25 -
    // 0.5) * 320 = -80 and (1 - 0.5) * 240 = 120.
    EXPECT_TRUE(Near(OnScreen("Caption").Center(), {640 - 80, 360 + 120}));
    EXPECT_TRUE(Near(OnScreen("Short").Size(), {30, 45}));
    EXPECT_EQ(OnScreen("Capped").height, 321.0f);
}

TEST_F(WidgetsTest, ThePhysicsPanelAppliesWhatParses) {
    auto& panel = Build(R"({"components": {"UIDebugPhysics": {"input1": "A", "input2": "B"}}, "children": {
        "A": {"base": "ui/text", "components": {"InputField": {"label": "."}}},
        "B": {"base": "ui/text", "components": {"InputField": {"label": "."}}}}})")
                      .RequireComponent<UIDebugPhysics>();
    // The rounds build on each other, because text that does not parse as a whole keeps the last
    // value of its own field: "7x" leaves 12 in place while the "4" beside it is applied. Blanks
    // around a number are accepted; an overflow, a fraction or an empty text is not.
    const struct {
        const char *first, *second;
        int iterations, velocityIterations;
    } cases[] = {{"12", " 3 ", 12, 3}, {"7x", "4", 12, 4}, {"20", "99999999999", 20, 4}, {"", "2.5", 20, 4}};
    for (const auto& [first, second, iterations, velocityIterations] : cases) {
        Find("A").RequireComponent<InputField>().SetText(first);
        Find("B").RequireComponent<InputField>().SetText(second);
        panel.Apply();
        EXPECT_EQ(Physics3D::SolverIterations(), iterations) << first;
        EXPECT_EQ(Physics3D::SolverVelocityIterations(), velocityIterations) << second;
    }
}

TEST_F(WidgetsTest, TheReloaderLoadsItsSceneAgainOnRequest) {
    AddContent("scenes/Reloadable", R"({"children": {"Reloader": {"components": {"ReloadScene": {}}}}})");
    _engine->OpenScene("Reloadable");
    const Ref<ReloadScene> reloader = &Find("Reloader").RequireComponent<ReloadScene>();
    Frames(2);
    ASSERT_TRUE(reloader);
    reloader->SetReload(true);
    Frames();
    // The old component must be gone and exactly one new one present, so the scene was replaced
    // and not loaded on top of itself.
    EXPECT_FALSE(reloader);
    EXPECT_EQ(FindAll("Reloader").size(), 1U);
}

}  // namespace
