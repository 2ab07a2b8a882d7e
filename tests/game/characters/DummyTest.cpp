/*
 * Plays scripted sandbox input on a dummy and checks that its drawn skeleton stays on the physical
 * ragdoll. The first test stops at named points of a play file to examine the pose; the second
 * kills limbs one after another and at last the whole dummy. Both rely on ExpectDrawnOnItsBodies,
 * which compares every bone with the body of the same name.
 */
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/characters/limbs/RagdollPartHealthVesko.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using testing_support::Near;

class DummyTest : public testing_support::PlayTest {
protected:
    static SkeletonRenderer& Skin() { return *Find("Skin").GetComponent<SkeletonRenderer>(); }
    static Vec3 PlaceOf(const char* limb) { return Find(limb).GetTransform().Position(); }
    static VeskoPlayHealth& HealthOf(const char* object) { return *Find(object).GetComponent<VeskoPlayHealth>(); }
    static bool IsOutlined() { return Skin().GetOutline().has_value(); }

    static void ExpectDrawnOnItsBodies() {
        const Affine toWorld = Affine::From(Skin().GetTransform());
        for (const auto& [name, data] : Skin().GetSkeleton()->Data().bones) {
            // A bone's own matrix is relative to the skeleton, so the skin's transform is applied
            // first to compare it with a body in world space. Depth is dropped, since bones are
            // flat.
            const Affine bone = toWorld * Skin().GetSkeleton()->FindBone(name)->World();
            // Bones and bodies differ only in the case of the first letter: the bone `footL`
            // belongs to the object `FootL`.
            const Transform& body = Find(static_cast<char>(std::toupper(name[0])) + name.substr(1)).GetTransform();
            EXPECT_TRUE(Near(bone.origin, XY(body.Position()), 0.001f)) << name;
            EXPECT_TRUE(Near(bone.y, XY(body.Up()), 0.001f)) << name;
        }
    }
};

TEST_F(DummyTest, ItsSkeletonFollowsTheRagdollThroughStandingDanglingAndTurning) {
    const auto expectStanding = [] {
        EXPECT_GT(PlaceOf("Head").y, 1.2f);
        ExpectDrawnOnItsBodies();
    };
    // Each entry pairs a label with the checks to run there; standing is checked again after the
    // dummy has dangled and after it has turned.
    PlayFile("dummy.play", {
                               {"standing",
                                [&] {
                                    expectStanding();
                                    EXPECT_NEAR(PlaceOf("Body").x, 0, 0.3f);
                                    // Dropping onto the floor must not have cost the foot
                                    // anything.
                                    EXPECT_EQ(HealthOf("FootL").CurrentFragileHealthPercent(), 1);
                                    EXPECT_FALSE(IsOutlined());
                                }},
                               {"dangling",
                                [] {
                                    EXPECT_GT(PlaceOf("FootL").y, 1);
                                    EXPECT_TRUE(IsOutlined());
                                    ExpectDrawnOnItsBodies();
                                }},
                               {"recovered", expectStanding},
                               {"flipped",
                                [&] {
                                    expectStanding();
                                    // A negative determinant means that the skin is mirrored, so
                                    // the turn is a reflection and not a rotation.
                                    EXPECT_LT(Affine::From(Skin().GetTransform()).Determinant(), 0);
                                }},
                           });
}

TEST_F(DummyTest, ItOutlivesItsLimbsAndBurstsApartWhenItDies) {
    Play("press Sandbox\nwait 0.5\npick dummy\ntap 0 0.1\nwait 1");
    // Fetched while everything is still attached; it is the health of the whole dummy, which the
    // loss of limbs must leave alive.
    VeskoPlayHealth& whole = *Skin().GetComponentInParent<VeskoPlayHealth>();
    for (const char* limb : {"Head", "ForearmL"}) HealthOf(limb).Kill(DamageType::Regular);
    Play("wait 4");
    EXPECT_LT(PlaceOf("Head").y, 0.6f);
    // The severed head lies on the floor while the body still stands on its legs.
    EXPECT_GT(PlaceOf("Body").y, 0.6f);
    ExpectDrawnOnItsBodies();

    for (const char* limb : {"ThighL", "ShinR"}) HealthOf(limb).Kill(DamageType::Regular);
    Play("wait 3");
    // Set only after three seconds, when the body has had time to sink, and then checked after
    // every frame, so that a brief rise is caught too.
    _player->afterFrame = [] { EXPECT_LT(PlaceOf("Body").y, 0.55f) << "it must not hover on legs that it has lost"; };
    Play("wait 8");
    // Taken off before the dummy dies, because the hook looks up Body, which is later removed.
    _player->afterFrame = nullptr;
    EXPECT_FALSE(whole.IsDead());

    whole.Kill(DamageType::Regular);
    Play("wait 1");
    // Limbs that were still attached leave the body's hierarchy at death; four seconds later they
    // and the limbs lost earlier must be gone.
    EXPECT_FALSE(Find("ArmR").IsWithin(Find("Body")));
    ExpectDrawnOnItsBodies();
    Play("wait 4");
    for (const char* name : {"Skin", "Head", "ArmR", "FootL", "FootR"}) EXPECT_TRUE(FindAll(name).empty()) << name;
}

}  // namespace
}  // namespace game
