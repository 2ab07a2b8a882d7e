/*
 * Checks where layouts put their children, and what masks and fill amounts leave to be seen and
 * touched. Canvases come from JSON, and the results are read as screen rectangles, captured pixels
 * or raycast hits. Rectangles are x, y, width and height, with y growing upwards from the bottom
 * left.
 */
#include "engine/render/backend/Bitmap.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

using namespace engine;
using namespace testing_support;
using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsHoldOnEveryShapeOfScreen) {
    BuildCanvas(R"(
        "Corner": {"components": {"RectTransform": {"anchor": "TopRight", "position": [-10, -20], "size": [100, 50]}}},
        "Strip": {"components": {"RectTransform": {"anchor": "FillBottom", "size": [0, 100], "margin": [10, 20, 30, 40]}}})");
    // The canvas scales by the smaller of width / 1280 and height / 720: 1.5 for 2400x1080, 0.8
    // for 1024x768. So the corner's x in the second case is 2400 - 15 - 150 = 2235. Margins run
    // left, top, right, bottom: the strip is 100 - 20 - 40 = 40 high.
    const struct {
        int width, height;
        Rect corner, strip;
    } cases[] = {{1280, 720, {1170, 650, 100, 50}, {10, 40, 1240, 40}},
                 {2400, 1080, {2235, 975, 150, 75}, {15, 60, 2340, 60}},
                 {1024, 768, {936, 712, 80, 40}, {8, 32, 992, 32}}};
    for (const auto& [width, height, corner, strip] : cases) {
        Screen::Get().Resize(width, height);
        EXPECT_TRUE(Near(OnScreen("Corner"), corner)) << width;
        EXPECT_TRUE(Near(OnScreen("Strip"), strip)) << width;
    }
}

TEST_F(UiLayoutTest, NestedLinesFitTheirContentAndCloseGaps) {
    BuildCanvas(R"("Column": {
        "components": {"RectTransform": {"anchor": "BottomLeft"},
                       "ColumnLayout": {"spacing": 10, "padding": [1, 2, 3, 4], "alignment": [1, 1], "fitContent": true}},
        "children": {
            "Head": {"components": {"RectTransform": {"size": [20, 30]}}},
            "Row": {"components": {"RectTransform": {}, "RowLayout": {"spacing": 5, "fitContent": true}},
                    "children": {"A": {"components": {"RectTransform": {"size": [40, 20]}}},
                                 "B": {"components": {"RectTransform": {"size": [50, 10]}}}}}}})");
    // The row is 40 + 5 + 50 = 95 wide and 20 high. Padding makes the column 1 + 95 + 3 = 99 wide
    // and 2 + 30 + 10 + 20 + 4 = 66 high.
    EXPECT_TRUE(Near(OnScreen("Column"), {0, 0, 99, 66}));
    EXPECT_TRUE(Near(OnScreen("Head"), {76, 34, 20, 30}));
    EXPECT_TRUE(Near(OnScreen("B"), {46, 9, 50, 10}));

    Find("A").SetActive(false);
    Frames();
    // Without A the row shrinks to B's 50x10, so B moves to the column's left and bottom padding.
    EXPECT_TRUE(Near(OnScreen("B"), {1, 4, 50, 10}));
}

TEST_F(UiLayoutTest, AFlexibleGridWrapsWhereItsWidthEnds) {
    BuildCanvas(R"("Grid": {
        "components": {"RectTransform": {"anchor": "BottomLeft", "size": [210, 300]},
                       "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20], "alignment": [0, 1]}},
        "children": {"A": {"base": "ui/icon"}, "B": {"base": "ui/icon"}, "C": {"base": "ui/icon"}}})");
    // Two cells and one gap, 100 + 10 + 100, fill the width of 210 exactly, so C wraps. Its y is
    // 300 - 50 - 20 - 50 = 180.
    EXPECT_TRUE(Near(OnScreen("B"), {110, 250, 100, 50}));
    EXPECT_TRUE(Near(OnScreen("C"), {0, 180, 100, 50}));
}

TEST_F(UiLayoutTest, MasksAndFillAmountsLimitWhatIsDrawnAndMasksWhatIsTouched) {
    BuildCanvas(R"(
        "Back": {"components": {"Image": {"color": "#000000"}}},
        "Window": {"components": {"RectTransform": {"anchor": "FillLeft", "size": [200, 0]}, "Mask": {}}, "children": {
            "Bar": {"components": {"RectTransform": {"anchor": "FillLeft", "size": [400, 0]}, "Image": {"mode": "Filled"}}}}})");
    const auto isLit = [&](int x) { return _engine->Capture().At(x, 360).r > 128; };
    EXPECT_TRUE(isLit(190));
    EXPECT_FALSE(isLit(210));
    EXPECT_EQ(Ui::Raycast({190, 360}), &Find("Bar"));
    EXPECT_EQ(Ui::Raycast({210, 360}), &Find("Back"));

    Find("Bar").RequireComponent<Image>().SetFillAmount(0.25f);
    // A quarter of the bar's own 400 is 100, so the edge now lies inside the window's 200.
    EXPECT_TRUE(isLit(90));
    EXPECT_FALSE(isLit(110));
}

}  // namespace
