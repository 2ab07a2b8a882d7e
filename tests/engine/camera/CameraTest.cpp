/*
 * Checks how the camera maps pixels to the world, and how a virtual camera moves it after a target
 * while a confiner holds the view inside a polygon. The fixture builds the main camera first; a
 * rig built later takes it over on the next frame. Results are read from the main camera and not
 * from the rig.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing_support::Near;

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        _main = Build(R"({"position": [1, 2, -8], "components": {"Camera": {"orthographicSize": 4}}})")
                    .GetComponent<Camera>();
    }

    /// A view of 16 by 9 that follows "Target" inside the polygon.
    static VirtualCamera& BuildRig(const std::string& damping, const std::string& polygon) {
        return *Build(R"({"children": {
            "Target": {"components": {}},
            "Bounds": {"components": {"PolygonCollider2D": {"isTrigger": true, "points": )" +
                      polygon + R"(}}},
            "Rig": {"position": [0, 0, -9], "components": {
                "VirtualCamera": {"follow": "../Target", "orthographicSize": 4.5, "damping": )" +
                      damping + R"(},
                "Confiner2D": {"shape": "../Bounds"}}}}})")
                    .GetComponentInChildren<VirtualCamera>();
    }

    Vec3 ViewCentre() const { return _main->GetTransform().Position(); }

    Ref<Camera> _main;
};

// The view centre is pixel (640, 360), and 720 pixels cover 8 units, so 90 pixels make one unit.
// (730, 720) is therefore 1 to the right and 4 up from (1, 2).
TEST_F(CameraTest, MapsPixelsFromTheBottomLeftToTheWorldAndBack) {
    EXPECT_TRUE(Near(_main->ScreenToWorldPoint({640, 360}, 8), {1, 2, 0}));
    EXPECT_TRUE(Near(_main->ScreenToWorldPoint({730, 720}), {2, 6, -8}));
    EXPECT_TRUE(Near(_main->WorldToScreenPoint({0, -2, 0}), {550, 0}));
    const Ray ray = _main->ScreenPointToRay({730, 360});
    // The ray starts 0.3 in front of the camera at z = -8, so 7.7 along it is z = 0.
    EXPECT_TRUE(Near(ray.origin + ray.direction * 7.7f, {2, 2, 0}));
}

TEST_F(CameraTest, FollowsWithDampingInRealTimeAndCutsOnRequest) {
    VirtualCamera& rig = BuildRig("[1, 0]", "[[-100, -100], [100, -100], [100, 100], [-100, 100]]");
    Frames();
    Time::SetScale(0);
    Find("Target").GetTransform().SetPosition({10, 10, 0});
    Seconds(0.5);
    // Damping 1 lets x cover 9 of 10 units in half a second, while damping 0 puts y there at once.
    // Time scale 0 does not hold the rig back.
    EXPECT_TRUE(Near(ViewCentre(), {9, 10, -9}, 0.1f));
    EXPECT_EQ(_main->OrthographicSize(), 4.5f);

    // Without a target, nothing pulls the rig away from the forced position. It keeps its own
    // depth of -9.
    rig.SetFollow(nullptr);
    rig.ForcePosition({-5, 3, 0});
    Frames();
    EXPECT_TRUE(Near(ViewCentre(), {-5, 3, -9}));
}

TEST_F(CameraTest, TheConfinerKeepsTheWholeViewInside) {
    struct Case {
        const char* polygon;
        Vec2 target;
        Vec2 centre;
    };
    // The view reaches 8 to each side and 4.5 up and down, so the second centre stops at x = 40 -
    // 8 = 32. At the slanted edge the upper right corner needs x + y <= 60 - 12.5 = 47.5. The
    // target's 67.5 is 20 too much, so both coordinates give up 10.
    const Case cases[] = {
        {"[[0, 0], [40, 0], [40, 20], [0, 20]]", {20, 10}, {20, 10}},
        {"[[0, 0], [40, 0], [40, 20], [0, 20]]", {90, -30}, {32, 4.5f}},
        {"[[0, 0], [10, 0], [10, 4], [0, 4]]", {90, 30}, {5, 4.5f}},  // too small both ways
        {"[[0, 0], [60, 0], [0, 60]]", {32, 35.5f}, {22, 25.5f}},     // against the slanted edge
    };
    for (const auto& [polygon, target, centre] : cases) {
        VirtualCamera& rig = BuildRig("[0, 0]", polygon);
        rig.Follow()->SetPosition(WithZ(target));
        Frames();
        EXPECT_TRUE(Near(XY(ViewCentre()), centre, 0.05f)) << polygon;
    }
}

}  // namespace
}  // namespace engine
