/*
 * Plays the boss level and checks how the boss loses body parts, shows hits, walks to the
 * slingshot and dies. Most damage is fed straight into the ragdoll's collision handler instead of
 * being shot, so a test controls exactly which bone is hit and how often. The cost is then read
 * from the boss's single health, while the ragdoll's muscles tell which parts have come off.
 * Animation and timing are checked by running game time between such hits.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/slingshot/SlingshotTest.h"
#include "game/slingshot/boss/MagaBossEnemy.h"
#include "game/slingshot/boss/RazirEvidadiBossHealth.h"

namespace game {
namespace {

using enum CharacterBoneType;

class BossTest : public SlingshotTest {
protected:
    void SetUp() override { EnterLevel(BossIndex()); }

    static Brevmor2D& Ragdoll() { return Find("Boss").RequireComponent<Brevmor2D>(); }
    static Health& BossHealth() { return Find("Boss").RequireComponent<Health>(); }
    static MegaBossPart& PartOf(CharacterBoneType bone) { return Find(NameOf(bone)).RequireComponent<MegaBossPart>(); }
    static Color TintOf(CharacterBoneType bone) {
        return PartOf(bone).RequireComponent<SpriteRenderer>().OwnMaterial()->GetColor();
    }

    /// What the hits cost the boss.
    static float Hit(CharacterBoneType bone, int times = 1, Collider2D* with = Projectile()->TargetCollider()) {
        const float before = BossHealth().CurrentHealth();
        // The handler wants an index, so the muscle's address is turned into its offset from the
        // start of the list. The bone must therefore be one the ragdoll has.
        const auto index = static_cast<size_t>(Ragdoll().FindMuscle(bone) - Ragdoll().Muscles().data());
        for (int i = 0; i < times; ++i) Ragdoll().OnMuscleCollision(index, {.collider = with});
        return before - BossHealth().CurrentHealth();
    }

    static std::vector<CharacterBoneType> Lost() {
        std::vector<CharacterBoneType> bones;
        for (const Muscle2D& muscle : Ragdoll().Muscles()) {
            if (muscle.IsConnected()) continue;
            bones.push_back(muscle.BoneType());
            // Checked on each call, so any test that asks what was lost also proves that a lost
            // part no longer collides.
            EXPECT_FALSE(muscle.Body().RequireComponent<Collider2D>().IsEnabled());
        }
        // Sorted by the enum's values, so expected lists must be written in enum order, not in the
        // order of loss.
        std::ranges::sort(bones);
        return bones;
    }

    static std::vector<MegaBossPart*> WeakSpots() {
        auto parts = Find("Boss").GetComponentsInChildren<MegaBossPart>();
        std::erase_if(parts, std::not_fn(&MegaBossPart::IsCritical));
        return parts;
    }
};

TEST_F(BossTest, PartsComeOffWhenTheirOwnHealthRunsOut) {
    EXPECT_EQ(Hit(Head, 1, Find("Ground").GetComponent<Collider2D>()), 0);
    EXPECT_EQ(Hit(Torso) + Hit(Pelvis), 200);

    // A weak spot triples the boss's damage, but not the part's.
    PartOf(BackArmLower).SetCritical(true, kCriticalYellow);
    EXPECT_EQ(Hit(BackArmLower), 300);
    EXPECT_TRUE(Lost().empty());
    // The part goes with the first of these two hits, which costs 300. The second finds it
    // detached and costs nothing.
    EXPECT_EQ(Hit(BackArmLower, 2), 300);
    EXPECT_TRUE(PartOf(BackArmLower).IsDetached());

    Hit(BackArmUpper, 3);
    Hit(FrontArmUpper, 3);
    // The front lower arm was never hit: losing an upper arm takes the lower one along.
    EXPECT_EQ(Lost(), (std::vector{FrontArmUpper, FrontArmLower, BackArmUpper, BackArmLower}));
    Seconds(1.1);
    // Torso and pelvis cost 200, the weak arm 600 and the six upper arm hits 600, which leaves 400
    // of 1800.
    EXPECT_NEAR(Find("BossBar").Find("Fill")->RequireComponent<Image>().FillAmount(), 400.0f / 1800.0f, 1e-4f);

    // What came off has burst above the ground.
    Seconds(1);
    for (const CharacterBoneType bone : Lost()) {
        EXPECT_FALSE(PartOf(bone).RequireComponent<SpriteRenderer>().IsEnabled());
        EXPECT_GT(Ragdoll().FindMuscle(bone)->Body().GetTransform().Position().y, 0);
    }
}

TEST_F(BossTest, WithoutBothLegsHeDropsAndStaysThere) {
    Hit(FrontFoot, 2);
    Hit(FrontLegUpper, 2);
    EXPECT_TRUE(Lost().empty());
    // The fifth hit on this leg takes all three of its bones at once, after four hits had taken
    // none.
    Hit(FrontLegLower);
    EXPECT_EQ(Lost(), (std::vector{FrontLegUpper, FrontLegLower, FrontFoot}));
    const auto& mover = Find("Mover").RequireComponent<BoxCollider2D>();
    EXPECT_EQ(mover.Size(), Vec2(2, 7.75f));

    PartOf(BackFoot).SetCritical(true, kCriticalYellow);
    Hit(BackFoot, 2);
    // Cleared by hand, so that the count of one below holds only the spot the boss picked himself.
    PartOf(BackFoot).SetCritical(false, kCriticalYellow);
    EXPECT_EQ(mover.Size(), Vec2(2, 2.75f));
    // Taken before any time passes, while he is still at full height. The mover's box lost 7.75 -
    // 2.75 = 5 units, and the body must sink by the same 5.
    const Vec2 standing = Ragdoll().MainBody()->Position();
    for (int pick = 0; pick < 6; ++pick) {
        Seconds(RazirEvidadiBossHealth::kCriticalInterval);
        ASSERT_EQ(WeakSpots().size(), 1U);
        EXPECT_EQ(WeakSpots()[0]->Name().find("Leg"), std::string::npos);
        EXPECT_EQ(WeakSpots()[0]->Name().find("Foot"), std::string::npos);
    }
    EXPECT_TRUE(testing_support::Near(Ragdoll().MainBody()->Position(), standing - Vec2(0, 5), 0.2f));
    EXPECT_EQ(&Find("Rig").RequireComponent<AnimationPlayer>().CurrentState()->Clip(),
              &ShippedContent().Get<AnimationClip>("animations/slingshot/boss_idle"));
}

TEST_F(BossTest, AHitBlinksRedAndTheWeakSpotThenPulsesAgain) {
    PartOf(Torso).SetCritical(true, kCriticalYellow);
    Hit(Torso);
    Seconds(0.05);
    EXPECT_LT(TintOf(Torso).g, 0.6f);
    // A second hit in mid-blink starts the blink over from white, so the times below count from
    // here.
    Hit(Torso);
    EXPECT_EQ(TintOf(Torso), kWhite);
    Seconds(0.08);
    EXPECT_LT(TintOf(Torso).g, 0.2f);
    Seconds(0.07);
    EXPECT_GT(TintOf(Torso).g, 0.3f);  // on its way back to white
    EXPECT_LT(TintOf(Torso).g, 0.95f);
    // 0.69 seconds after the hit the blink is over and the tint is at the critical yellow again.
    Seconds(0.54);
    EXPECT_NEAR(TintOf(Torso).g, kCriticalYellow.g, 0.02f);
    EXPECT_LT(TintOf(Torso).b, 0.1f);
    PartOf(Torso).SetCritical(false, kCriticalYellow);
    Seconds(0.2);
    EXPECT_EQ(TintOf(Torso), kWhite);
}

TEST_F(BossTest, HeWalksUpInHisTimeWrecksTheSlingshotAndIsThenFoughtAgain) {
    const auto& animation = Find("Rig").RequireComponent<AnimationPlayer>();
    EXPECT_FLOAT_EQ(animation.CurrentState()->Speed(), 0.45f);
    ASSERT_TRUE(RunUntil([&] { return animation.CurrentState()->Clip().IsLooping(); }, 3.5));
    constexpr float kDistance = 34.6f;
    constexpr float kWalkTime = 38.0f;
    // 34.6 units in 38 seconds is about 0.91 units a second, and a quarter of that, about 0.228,
    // is the clip's playback speed.
    EXPECT_NEAR(animation.CurrentState()->Speed(), kDistance / kWalkTime / 4.0f, 1e-4f);

    const float start = Time::Now();
    float arrival = 0.0f;
    auto& walker = Find("Boss").RequireComponent<MagaBossEnemy>();
    walker.ReachedDestinationEvent.Add(&walker, [&] { arrival = Time::Now(); });
    ASSERT_TRUE(RunUntil([&] { return arrival > 0.0f; }, kWalkTime));
    // Arrival is reported half a unit short of the goal, after about 37.45 seconds, which is why a
    // limit of 38 is enough above.
    EXPECT_NEAR(arrival - start, kWalkTime * (1.0f - 0.5f / kDistance), 0.1f);
    EXPECT_TRUE(WeakSpots().empty());

    // The finger stays down, so the slingshot is wrecked in the middle of a pull.
    Pull({-3, 0});
    ASSERT_TRUE(RunUntil([] { return Scene::FindFirst<Player>() == nullptr; }, 1));
    EXPECT_NEAR(Time::Now() - arrival, 0.75f, 0.05f);
    EXPECT_FALSE(Find("FrontFork").RequireComponent<Rigidbody2D>().IsKinematic());
    Play("up 0");
    ASSERT_TRUE(Offers("Retry", 6));
    EXPECT_NEAR(Time::Now() - arrival, 0.75f + 3.5f + 2.0f, 0.15f);
    Play("press Retry\nwait 0.1");
    EXPECT_NE(Projectile(), nullptr);
    EXPECT_EQ(Preferences::GetInt(kIndexKey), BossIndex());
}

TEST_F(BossTest, HisDeathEndsTheWalkAndOutranksALaterLoss) {
    Seconds(4);
    // 18 hits of 100 use up his whole health of 1800.
    Hit(Torso, 18);
    EXPECT_EQ(Lost().size(), Ragdoll().Muscles().size());
    const float x = Find("Mover").GetTransform().Position().x;
    Scene::FindFirst<RazirEvidadisLevelController>()->TryLoseFlow();
    EXPECT_TRUE(Offers("Continue", 2.2));
    EXPECT_TRUE(FindAll("lose").empty());
    EXPECT_NEAR(Find("Mover").GetTransform().Position().x, x, 0.05f);
}

}  // namespace
}  // namespace game
