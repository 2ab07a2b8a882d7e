/*
 * Asks rays, sweeps and overlaps about one small row of colliders and checks which are found, in
 * what order and where. The fixture builds the row in its constructor, so each test starts from
 * the same five objects and may move or resize them. Names turns either kind of result into a list
 * of names that can be compared in one go.
 */
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3DTest.h"

namespace engine {
namespace {

using testing_support::Near;

class QueryTest : public Physics3DTest {
protected:
    QueryTest() {
        // The farthest object is built first, so an answer in order of creation would fail the
        // nearest-first checks. The ball and its twin share one place, which makes their order a
        // tie, expected in order of creation.
        Thing("far", {6, 0, 0}, R"("BoxCollider": {}, "Rigidbody": {"isKinematic": true})");
        Thing("ball", {3, 0, 0}, R"("SphereCollider": {"isTrigger": true})");
        Thing("twin", {3, 0, 0}, R"("SphereCollider": {})");
        Thing("home", {0, 0, 0}, R"("BoxCollider": {})");
        Thing("hidden", {1.5f, 0, 0}, R"("BoxCollider": {})").SetLayer(2);
    }

    static Lines Names(const std::vector<Collider*>& colliders) {
        Lines names;
        for (const Collider* collider : colliders) names.push_back(collider->Name());
        return names;
    }

    static Lines Names(const std::vector<RaycastHit>& hits) {
        Lines names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->Name());
        return names;
    }
};

TEST_F(QueryTest, RaysSkipTheirStartAndAnswerNearestFirst) {
    // The direction has length 5, yet the distances come out in world units, so it has to be
    // normalised. The ray starts inside home, which is therefore absent.
    const std::vector<RaycastHit> hits = Physics3D::RaycastAll({}, {5, 0, 0});
    ASSERT_EQ(Names(hits), (Lines{"ball", "twin", "far"}));
    EXPECT_TRUE(Near(hits[2].point, Vec3(5.5f, 0, 0), 0.01f));
    EXPECT_TRUE(Near(hits[2].normal, -kRight, 0.01f));
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.01f);
    EXPECT_TRUE(hits[2].rigidbody && !hits[0].rigidbody);

    EXPECT_EQ(Physics3D::Raycast({}, kRight, 2, kAllLayers)->collider->Name(), "hidden");
    // The default mask leaves out layer 2, and the next surface, at 2.5, is beyond the range of 2.
    EXPECT_FALSE(Physics3D::Raycast({}, kRight, 2));
    EXPECT_FALSE(Physics3D::Raycast({}, {}));
    // No step follows the move: a query must see the new place at once.
    Find("far").GetTransform().SetPosition({0, 9, 0});
    EXPECT_EQ(Physics3D::Raycast({0, 9, -9}, kForward, 10)->collider->Name(), "far");
}

TEST_F(QueryTest, AGrazingRayFromJustOffASurfaceHitsIt) {
    Find("far").RequireComponent<BoxCollider>().SetSize({80, 20, 14});
    Find("far").GetTransform().SetPosition({0, -15, 0});
    for (const float height : {0.001f, 0.005f, 0.015f}) {
        // The top lies at -15 + 10 = -5. A fall of 0.06 per unit covers the largest height, 0.015,
        // after 0.25, well within the range of 0.5.
        const auto hit = Physics3D::Raycast({1, height - 5, 0}, {1, -0.06f, 0}, 0.5f);
        ASSERT_TRUE(hit) << height;
        EXPECT_NEAR(hit->point.y, -5.0f, 0.02f);
        EXPECT_TRUE(Near(hit->normal, kUp, 0.02f));
    }
}

TEST_F(QueryTest, SweepsReportTheirStartAtDistanceZero) {
    for (const auto& hits :
         {Physics3D::CapsuleCastAll({-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}, 0.1f, kRight, 10),
          Physics3D::BoxCastAll({0, 0.1f, 0}, {0.1f, 0.3f, 0.1f}, kRight, FromEuler({0, 0, 90}), 10)}) {
        ASSERT_EQ(Names(hits), (Lines{"home", "ball", "twin", "far"}));
        EXPECT_EQ(hits[0].distance, 0.0f);
        EXPECT_EQ(hits[0].point, Vec3());
        // Both shapes reach 0.3 ahead of their centre, the box because its turn lays the 0.3 half
        // side along x, so both travel 5.5 - 0.3 = 5.2.
        EXPECT_NEAR(hits[3].distance, 5.2f, 0.01f);
        EXPECT_NEAR(hits[3].point.x, 5.5f, 0.01f);
    }
}

TEST_F(QueryTest, OverlapsAreExactAndNearestFirst) {
    EXPECT_EQ(Names(Physics3D::OverlapSphere({5, 0, 0}, 1.6f)), (Lines{"far", "ball", "twin"}));
    // The centres are 0.85 apart and the radii add up to 0.8: the bounding boxes overlap but the
    // spheres do not.
    EXPECT_EQ(Names(Physics3D::OverlapSphere({3.6f, 0.6f, 0}, 0.3f)), Lines{});
    EXPECT_EQ(Names(Physics3D::OverlapBox({0, 1, 0}, {0.7f, 0.1f, 0})), Lines{});
    // Turned upright, the box reaches down to 1 - 0.7 = 0.3, below home's top at 0.5. Its zero
    // depth does not stop it from hitting.
    EXPECT_EQ(Names(Physics3D::OverlapBox({0, 1, 0}, {0.7f, 0.1f, 0}, FromEuler({0, 0, 90}))), Lines{"home"});
}

TEST_F(QueryTest, ABoxQueryIntoABufferKeepsTheNearestItHasRoomFor) {
    const Vec3 center{4, 0, 0};
    const Vec3 half{3.6f, 0.5f, 0.5f};
    ASSERT_EQ(Names(Physics3D::OverlapBox(center, half)), (Lines{"ball", "twin", "far", "home"}));
    // The count tells how many were written, not how many were found: with room for 2 of the 4,
    // the answer is 2, and the rest of the buffer stays untouched.
    for (const auto& [room, expected] : {std::pair{2, Lines{"ball", "twin"}},
                                         {4, Lines{"ball", "twin", "far", "home"}},
                                         {6, Lines{"ball", "twin", "far", "home"}}}) {
        std::array<Collider*, 6> buffer{};
        const int count = Physics3D::OverlapBoxNonAlloc(center, half, std::span(buffer).first(room));
        EXPECT_EQ(Names(std::vector<Collider*>(buffer.begin(), buffer.begin() + count)), expected) << room;
        EXPECT_TRUE(std::all_of(buffer.begin() + count, buffer.end(), [](const Collider* c) { return c == nullptr; }));
    }
    std::array<Collider*, 2> none{};
    EXPECT_EQ(Physics3D::OverlapBoxNonAlloc({0, 9, 0}, half, none), 0);
    EXPECT_EQ(Physics3D::OverlapBoxNonAlloc({1.5f, 0, 0}, Vec3(0.1f), none, {}, LayerMask::Of(2)), 1);
    EXPECT_EQ(none[0]->Name(), "hidden");
}

TEST_F(QueryTest, BoundsAndClosestPointsFollowTurnAndScale) {
    GameObject& rod = Thing("rod", {0, 5, 0}, R"("CapsuleCollider": {"enabled": false, "center": [0, 1]})");
    rod.GetTransform().SetEulerAngles({0, 0, 90});
    rod.GetTransform().SetLocalScale(Vec3(2));
    const auto& capsule = rod.RequireComponent<Collider>();
    // The turn sends the local offset (0, 1) to the left and the scale doubles it, giving x = -2.
    // Bounds and closest points must work although the collider is switched off.
    EXPECT_TRUE(Near(capsule.WorldBounds().center, Vec3(-2, 5, 0)));
    EXPECT_TRUE(Near(capsule.WorldBounds().extents, Vec3(2, 1, 1)));
    EXPECT_TRUE(Near(capsule.ClosestPoint({-2.5f, 9, 0}), Vec3(-2.5f, 6, 0)));
    // A point inside the capsule is its own closest point.
    EXPECT_TRUE(Near(capsule.ClosestPoint({-2.5f, 5.2f, 0}), Vec3(-2.5f, 5.2f, 0)));
}

}  // namespace
}  // namespace engine
