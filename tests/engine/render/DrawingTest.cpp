/*
 * Renders small scenes and checks single pixels, whole areas or the number of draw calls. The
 * fixture sets up a black view; a test builds objects, calls Shoot to store a picture and reads it
 * with At in world coordinates. Where the painter itself is under test, a Sketch runs a lambda
 * whenever it is drawn. The last two tests need no engine and check line breaking and the messages
 * for broken art.
 */
#include <fmt/core.h>

#include <ranges>

#include "engine/camera/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"
#include "support/PictureContent.h"

namespace engine {
namespace {

using testing_support::Near;

// Colours are compared exactly, so sample spots that lie clear of smoothed edges.
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};

/// Paints whatever a test asks for, in screen pixels.
struct Sketch : Drawable {
    explicit Sketch(std::function<void(Painter&)> paint) : paint(std::move(paint)) {}

    void Draw(Painter& painter, const Affine& /*view*/) const override {
        // Drops the camera's transform, so the lambda's coordinates are plain pixels.
        painter.SetTransform({});
        paint(painter);
    }

    // Tests capture local variables by reference here and change them between shots, so those must
    // outlive the last drawing.
    std::function<void(Painter&)> paint;
};

/// A black view of 400 by 400 pixels, 100 to the unit.
class DrawingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // 400 pixels show twice the orthographic size, 4 units, hence 100 to the unit. The camera
        // looks along +z from -8, so a smaller z is nearer.
        Screen::Get().Resize(400, 400);
        Build(
            R"({"position": [0, 0, -8], "components": {"Camera": {"orthographicSize": 2, "backgroundColor": "#000000"}}})");
    }

    static std::string Square(const std::string& color, int order, const std::string& position = "[0, 0]") {
        return fmt::format(R"({{"position": {}, "components": {{"SpriteRenderer":
            {{"sprite": "ui/white", "size": [1, 1], "color": "{}", "sortingOrder": {}}}}}}})",
                           position, color, order);
    }

    void Shoot() { _shot = _engine->Capture(); }

    // Reads the last picture taken, so call Shoot first. Screen y counts from the bottom and
    // bitmap rows from the top: y = 1 is pixel 300, which is row 400 - 1 - 300 = 99.
    Pixel At(float x, float y) const {
        const Vec2 pixel = Camera::Main()->WorldToScreenPoint({x, y, 0});
        return _shot.At(static_cast<int>(pixel.x), _shot.Height() - 1 - static_cast<int>(pixel.y));
    }

    Bitmap _shot;
};

TEST_F(DrawingTest, SortsByOrderThenPriorityThenDepthAndKeepsGroupsTogether) {
    // In each corner red must win by one rule alone: here by its order, although the green square
    // is nearer. The next corner gives the nearer green square a lower priority, and the third
    // lets depth decide against the order of building.
    Build(Square("#ff0000", 1, "[-1, 1]"));
    Build(Square("#00ff00", 0, "[-1, 1, -1]"));
    Build(Square("#ff0000", 0, "[1, 1]")).GetComponent<Renderer>()->SetSortingPriority(1);
    Build(Square("#00ff00", 0, "[1, 1, -1]"));
    Build(Square("#ff0000", 0, "[-1, -1, -1]"));
    Build(Square("#00ff00", 0, "[-1, -1]"));
    // Order 9 counts inside its own group and must not lift the green part above the second group.
    for (const auto& [color, order] : {std::pair{"#00ff00", 9}, std::pair{"#ff0000", 1}}) {
        Build(R"({"components": {"SortingGroup": {}}, "children": {"Part": )" + Square(color, order, "[1, -1]") + "}}");
    }
    Shoot();
    for (const Vec2& place : {Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        EXPECT_EQ(At(place.x, place.y), kRedPixel) << place.x << ", " << place.y;
    }
}

TEST_F(DrawingTest, MaterialsAndBlocksTintFlashAndOutlineInOneDrawCall) {
    Renderer& tinted = *Build(Square("#ffffff", 0, "[-1, 1]")).GetComponent<Renderer>();
    Renderer& sharing = *Build(Square("#ffffff", 0, "[1, 1]")).GetComponent<Renderer>();
    sharing.SetSharedMaterial(tinted.SharedMaterial());
    // Gives this renderer a copy of the shared material, so the other square stays white. Yellow
    // times the block's magenta, (1, 1, 0) * (1, 0, 1), leaves red.
    tinted.OwnMaterial()->SetColor({1, 1, 0, 1});
    MaterialPropertyBlock block;
    block.SetColor("_ColorMul", {1, 0, 1, 1});
    tinted.SetPropertyBlock(block);

    // The block is emptied and used again; the first square must keep its tint all the same.
    block = {};
    block.SetColor("_ColorAdd", {0, 0, 1, 1});
    block.SetColor("_OutlineColor", {0, 1, 0, 1});
    block.SetFloat("_OutlineWidth", 4);
    GameObject& pair =
        Build(R"({"components": {"SortingGroup": {}}, "children": {"Left": )" + Square("#000000", 0, "[-0.5, -1]") +
              R"(, "Right": )" + Square("#000000", 1, "[0.5, -1]") + "}}");
    for (Renderer* part : pair.GetComponentsInChildren<Renderer>()) part->SetPropertyBlock(block);

    Shoot();
    EXPECT_EQ(At(-1, 1), kRedPixel);
    EXPECT_EQ(At(1, 1), kWhitePixel);
    // Three pixels left of the seam at x = 0, where the right part's outline of 4 would show if it
    // were drawn inside the group.
    EXPECT_EQ(At(-0.03f, -1), kBluePixel) << "no outline between the parts of a group";
    EXPECT_EQ(At(1.04f, -1), kGreenPixel);
    EXPECT_EQ(At(1.2f, -1), kBlackPixel);
    EXPECT_EQ(_engine->CountDrawCalls(), 1);
}

TEST_F(DrawingTest, ATurnedObjectShowsMirroredAroundItsPivot) {
    GameObject& flash =
        Build(R"({"rotation": [0, 180, 0], "components": {"SpriteRenderer": {"sprite": "effects/muzzle_flash"}}})");
    Shoot();
    // The picture reaches to the right of its pivot, so after half a turn about y it must show on
    // the left, seen from behind.
    EXPECT_NE(At(-0.3f, 0), kBlackPixel);
    EXPECT_EQ(At(0.3f, 0), kBlackPixel);
    EXPECT_TRUE(Near(flash.GetComponent<Renderer>()->GetBounds().center, {-0.46f, 0, 0}));
}

TEST_F(DrawingTest, SlicingKeepsTheEndsAndTilesScrollWithTheTextureOffset) {
    auto& plank =
        *Build(
             R"({"position": [0, 1], "components": {"SpriteRenderer": {"sprite": "props/plank", "drawMode": "Sliced"}}})")
             .GetComponent<SpriteRenderer>();
    auto& floor = *Build(R"({"position": [0, -1], "components": {"SpriteRenderer":
        {"sprite": "backgrounds/floor", "drawMode": "Tiled", "size": [1000, 2]}}})")
                       .GetComponent<SpriteRenderer>();
    Shoot();
    // Taken out of the fixture so that the next shot does not replace it.
    const Bitmap before = std::move(_shot);

    plank.SetSize(plank.Size() + Vec2(1, 0));
    floor.OwnMaterial()->SetVector("_MainTexOffset", {0.05f, 0, 0, 0});
    Shoot();
    // Counts pixels whose red value differs by more than 8 between an area of the old picture and
    // the same area moved by shift in the new one.
    const auto differences = [&](int left, int top, int width, int height, int shift) {
        const Bitmap was = before.Cropped(left, top, width, height);
        const Bitmap is = _shot.Cropped(left + shift, top, width, height);
        return std::ranges::count_if(std::views::iota(0, width * height),
                                     [&](int i) { return std::abs(was.Pixels()[i].r - is.Pixels()[i].r) > 8; });
    };
    // One unit more width moves the left end by half of it, 50 pixels, and the end itself must
    // look unchanged.
    EXPECT_EQ(differences(95, 85, 15, 30, -50), 0);
    EXPECT_EQ(differences(50, 205, 300, 100, -10), 0);
    // Compared without the shift, the floor must differ; otherwise a plain area would pass the
    // check above whether it scrolled or not.
    EXPECT_GT(differences(50, 205, 300, 100, 0), 100);
}

TEST_F(DrawingTest, DrawsLinesAndMeshes) {
    Build(R"({"position": [0, 1], "components": {"LineRenderer":
        {"positions": [[-1, 0], [1, 0]], "width": 0.2, "color": "#ff0000", "edgeWidth": 0.1, "edgeColor": "#00ff00"}}})");
    Build(
        R"({"components": {"MeshRenderer": {"mesh": {"color": "#0000ff", "vertices": [[0, 0], [-1, -1], [1, -1]]}}}})");
    Shoot();
    // Just past the end point at 1: the line's end reaches out by up to half its width, 0.1. The
    // edge adds another 0.1 around it, so 0.15 above the middle is green.
    EXPECT_EQ(At(1.05f, 1), kRedPixel);
    EXPECT_EQ(At(0, 1.15f), kGreenPixel);
    EXPECT_EQ(At(0, -0.5f), kBluePixel);
    EXPECT_EQ(At(0.8f, -0.2f), kBlackPixel);
    // Index 1 points past the single vertex and must be refused while loading.
    EXPECT_THROW(Build(R"({"components": {"MeshRenderer": {"mesh": {"vertices": [[0, 0]], "triangles": [0, 0, 1]}}}})"),
                 ContentError);
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedLeavesNothingBehind) {
    GameObject& mover = Build(Square("#ff0000", 0, "[-1, 1]"));
    GameObject& veil = Build(Square("#00ff0080", 1, "[1, 1]"));
    Build(Square("#0000ff", 2, "[1.2, 0.8]"));
    GameObject& corner = Build(Square("#ffff00", 3, "[1.5, -1.5]"));
    // The changes run in this order and build on each other. The first does nothing, since a frame
    // without changes must come out whole too.
    const std::function<void()> changes[] = {
        [] {},
        [&] { mover.GetTransform().SetPose({0.3f, 0.7f, 0}, FromEuler({0, 0, 20})); },
        [&] { mover.GetComponent<Renderer>()->SetSortingOrder(5); },
        [] { Build(Square("#ffffff", -1, "[0, -1]")); },
        [&] { veil.SetActive(false); },
        [&] {  // two changes in opposite corners
            mover.GetTransform().SetPosition({-1.4f, 1.4f, 0});
            corner.GetTransform().SetPosition({1.4f, -1.3f, 0});
        },
    };
    for (const auto& change : changes) {
        // Brings the stored frame up to date, so that the next shot redraws just what the change
        // affects.
        Shoot();
        change();
        Shoot();
        Camera::Main()->SetBackgroundColor(kWhite);  // makes the next two frames whole ones
        _engine->Capture();
        Camera::Main()->SetBackgroundColor(kBlack);
        // The picture kept in _shot was drawn in part; this one is drawn whole and must match it
        // pixel for pixel. The half transparent veil would look denser if it were painted over
        // itself.
        EXPECT_TRUE(std::ranges::equal(_engine->Capture().Pixels(), _shot.Pixels())) << &change - changes;
    }
}

TEST_F(DrawingTest, ClipsNestAndRenderTexturesShowTheirLatestPixels) {
    RenderTexture video(1, 2);
    Scene::Create("Sketch").AddComponent<Sketch>([&](Painter& painter) {
        // The two clips share the pixels from 100 to 200. The checks at 50 and 250 each lie inside
        // one clip and outside the other.
        painter.PushClip({0, 0, 200, 400});
        painter.PushClip({100, 0, 300, 400});
        painter.DrawTexture(video, {0, 0, 400, 400});
        painter.PopClip();
        painter.PopClip();
    });
    // Draws the texture once before it has its pixels, so the second shot fails if an old copy is
    // kept.
    Shoot();
    video.SetPixels(std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    Shoot();
    EXPECT_EQ(At(-0.5f, 1.5f), kRedPixel);
    EXPECT_EQ(At(-0.5f, -1.5f), kBluePixel);
    EXPECT_EQ(At(-1.5f, 1.5f), kBlackPixel);
    EXPECT_EQ(At(0.5f, 1.5f), kBlackPixel);
}

TEST_F(DrawingTest, TextStaysWholeWhenOldLettersMustMakeRoom) {
    std::string text;
    float outline = 0;
    Scene::Create("Sketch").AddComponent<Sketch>([&](Painter& painter) {
        painter.DrawText(TextLayout(text, 160), {0, 0, 400, 400},
                         {.outlineWidth = outline, .outlineColor = {1, 0, 0, 1}});
    });
    // Every outline width is a new set of large letters, of which the atlas holds only a few.
    for (text = "ABCDEFGHIJKLMNOP"; outline < 12; ++outline) Shoot();
    text = "|";
    Shoot();
    EXPECT_EQ(At(0, 0), kWhitePixel);
    // 15 pixels from the middle lies within the outline, now 12 wide, around the thin stroke; 30
    // pixels lies beyond it.
    EXPECT_EQ(At(0.15f, 0), kRedPixel);
    EXPECT_EQ(At(0.3f, 0), kBlackPixel);
}

TEST_F(DrawingTest, EveryShippedPictureRasterisesAndTheSmallOnesShareADrawCall) {
    const std::vector<const Sprite*> sprites = ShippedContent().All<Sprite>();
    float largest = 150;
    Scene::Create("Sketch").AddComponent<Sketch>([&](Painter& painter) {
        for (const Sprite* sprite : sprites) {
            // The limit is read at every drawing: small pictures come first, together with a text,
            // to share one draw call, and raising it to infinity then draws them all.
            if (glm::length(sprite->PixelSize()) < largest) painter.DrawSprite(*sprite, {0, 0, 4, 4});
        }
        painter.DrawText(TextLayout("Text", 20), {0, 0, 400, 400}, {});
    });
    EXPECT_EQ(_engine->CountDrawCalls(), 1);
    largest = kInfinity;
    Shoot();  // a picture that fails logs an error
}

TEST(TextLayoutTest, BreaksAtNewlinesAndBetweenWordsAndSplitsWhatCannotFit) {
    const float width = TextLayout("one two", 20).Size().x;
    // The width fits "one two" exactly. The row of m is wider than a whole line and is split
    // between letters, the empty line is kept, and the invalid last byte turns into a question
    // mark.
    const TextLayout layout("one two one\n\nmmmmmm é\xFF", 20, width);
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.Lines()) lines.push_back(line.letters);
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"one two", U"one", U"", U"mmmm", U"mm é?"}));
    // Five lines at 1.2 times the letter size of 20 make 120.
    EXPECT_TRUE(Near(layout.Size(), {width, 5 * 24}, 1.0f));
}

TEST(SpriteTest, BrokenArtIsNamedAtStart) {
    const std::string good = R"(<svg width="4" height="4"/>)";
    struct Case {
        std::string svg;
        const char* settings;
        const char* complaint;
    };
    // The first drawing has no width of its own: neither stroke-width nor the inner rect's width
    // may be taken for it. The others pair a sound drawing with one wrong setting each.
    const Case cases[] = {
        {R"(<svg stroke-width="2" height="4"><rect width="4"/></svg>)", "{}", "art/dot.svg"},
        {good, R"({"blot": {}})", "no such picture"},
        {good, R"({"dot": {"pivott": [0, 0]}})", "pivott"},
        {good, R"({"dot": {"resolution": 0}})", "above 0"},
        {good, R"({"dot": {"resolution": 5000}})", "too large"},
    };
    for (const auto& [svg, settings, complaint] : cases) {
        const std::string error = testing_support::LoadPicture(svg, settings);
        // The complaint needs to be part of the message, not all of it. An empty error means that
        // the broken art was accepted.
        EXPECT_NE(error.find(complaint), std::string::npos)
            << (error.empty() ? "accepted: " + std::string(complaint) : error);
    }
}

}  // namespace
}  // namespace engine
