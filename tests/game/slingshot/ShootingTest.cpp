/*
 * Checks what a single shot does, from the pull on the strip through launch and reloading to the
 * special projectiles, and how targets react to blows. The first tests play shipped levels by
 * touch, while several later ones build a small scene of their own to isolate one collision. Times
 * and speeds are chosen just below and just above a limit, so changing such a limit in the game
 * means changing the numbers here.
 */
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/slingshot/SlingshotTest.h"
#include "game/slingshot/projectiles/KillOnHit.h"
#include "game/slingshot/targets/ARCameraManEnemy.h"
#include "game/slingshot/targets/StructurePiece.h"

namespace game {
namespace {

using testing_support::Near;

class ShootingTest : public SlingshotTest {
protected:
    static Health& HealthOf(const std::string& name) { return Find(name).RequireComponent<Health>(); }
};

TEST_F(ShootingTest, ThePullIsCappedAndSetsTheLaunchVelocity) {
    EnterLevel(0);
    // A press far from the pouch grabs nothing, even if the finger then slides close to it, so no
    // projectile is spent.
    Play("down 0 0 12\nmove 0 -24 3 0.1\nup 0\nwait 0.1");
    EXPECT_EQ(Counters(), "3/3 2/2");

    const Ref<RazirEvidadisCharacterControllerBase> first = Projectile();
    const auto& strip = Find("FrontStrip").RequireComponent<LineRenderer>();
    Pull({-4, -3});
    // The offset (-4, -3) is 5 long and is cut to 3.4 in the same direction, which gives (-2.72,
    // -2.04).
    const Vec2 pull = 3.4f * Vec2(-0.8f, -0.6f);
    EXPECT_TRUE(Near(first->TargetRigidbody()->Position(), kPouch + pull, 0.02f));
    EXPECT_TRUE(Near(XY(strip.GetPosition(1)), kPouch + pull, 0.02f));
    EXPECT_FALSE(first->RequireComponent<Health>().CanCollide());

    // Launched by a direct call, so that the velocity can be read before a step of physics changes
    // it. 9.7 times the pull of 3.4 gives a speed of about 33, directed against the pull.
    Scene::FindFirst<Player>()->LaunchPlayer();
    EXPECT_TRUE(Near(first->TargetRigidbody()->Velocity(), -9.7f * pull, 0.2f));
    EXPECT_TRUE(Near(XY(strip.GetPosition(1)), kPouch));
    EXPECT_TRUE(first->RequireComponent<Health>().CanCollide());
    // The collider comes on a moment after the launch, not with it.
    EXPECT_FALSE(first->TargetCollider()->IsEnabled());
    Play("up 0\nwait 0.2");
    EXPECT_TRUE(first->TargetCollider()->IsEnabled());
    EXPECT_EQ(Counters(), "2/3 2/2");
}

TEST_F(ShootingTest, TheNextProjectileComesAfterGameTimeAndIgnoresAFingerThatWasAlreadyDown) {
    EnterLevel(0);
    const Ref<RazirEvidadisCharacterControllerBase> first = Projectile();
    Shoot(170);
    // The finger goes down while nothing is loaded and stays down until the next projectile has
    // arrived.
    Pull({-3, 0});
    Time::SetScale(0);
    // With the time scale at 0, these five seconds must not bring the next projectile any closer.
    Seconds(5);
    Time::SetScale(1);
    Seconds(3);
    EXPECT_EQ(first, Projectile());
    // Together with the waits above, the new projectile must appear between about 3.25 and 3.85
    // seconds of game time after the shot.
    Seconds(0.6);
    EXPECT_NE(first, Projectile());
    Play("up 0\nwait 0.3");
    EXPECT_EQ(Counters(), "2/3 2/2");
    EXPECT_TRUE(Near(Projectile()->TargetRigidbody()->Position(), kPouch, 0.05f));
}

TEST_F(ShootingTest, AGrenadierDropsOneGrenadeAndOnlyUntilTheNextIsLoaded) {
    EnterLevel(2);
    Shoot(80);
    const Ref<GameObject> hint = Projectile()->GetGameObject().Find("Hint");
    EXPECT_TRUE(hint->IsActiveSelf());
    // After four seconds the next projectile is loaded, so the tap comes too late for the one in
    // flight and only its hint is gone.
    Play("wait 4\ntap 0 12\nwait 2");
    EXPECT_FALSE(hint->IsActiveSelf());
    EXPECT_TRUE(FindAll("grenade").empty());

    Shoot(50);
    // Two taps during one flight must still give a single grenade.
    Play("wait 0.8\ntap 0 12\nwait 0.05\ntap 0 12\nwait 0.2");
    ASSERT_EQ(FindAll("grenade").size(), 1U);
    EXPECT_TRUE(RunUntil([] { return FindAll("grenade").empty(); }, 2));
    EXPECT_EQ(FindAll("explosion").size(), 1U);
}

TEST_F(ShootingTest, AKamikazeBlowsUpAtAPressThatIsNotOnTheInterface) {
    EnterLevel(3);
    Shoot(80);
    const Ref<RazirEvidadisCharacterControllerBase> kamikaze = Projectile();
    Play("wait 0.3");
    // Sliding off the button leaves it unclicked.
    _player->Down(0, {1224, 664});
    _player->Move(0, {640, 360}, 0.1);
    _player->Up(0);
    EXPECT_TRUE(kamikaze);
    // This tap lands in the open and not on a button, so it sets the kamikaze off.
    Play("tap 0 20\nwait 0.1");
    EXPECT_FALSE(kamikaze);
    EXPECT_EQ(FindAll("explosion").size(), 1U);
}

TEST_F(ShootingTest, AKnockThatBreaksNothingRaisesDustWhichClearsItselfAway) {
    Build(R"({"components": {"BoxCollider2D": {"size": [4, 1]}}})");
    const Ref<GameObject> block = Make("slingshot/pieces/wood", {.position = Vec3(0, 4, 0)});
    EXPECT_TRUE(RunUntil([] { return !FindAll("thud").empty(); }, 1));
    Seconds(3);
    EXPECT_TRUE(block);
    EXPECT_TRUE(FindAll("thud").empty());
}

TEST_F(ShootingTest, KillOnHitSparesOnlyWhatIsTaggedPlayer) {
    // The two pairs stand ten units apart, and x later tells them apart: only the ball over the
    // "Player" slab, at 0, may survive.
    for (const auto& [tag, x] : {std::pair{"Player", 0.0f}, {"Rock", 10.0f}}) {
        Build(R"({"components": {"BoxCollider2D": {"size": [4, 1]}}})", {.position = Vec3(x, 0, 0)}).SetTag(tag);
        const Ref<KillOnHit> ball =
            Build(R"({"components": {"Rigidbody2D": {}, "CircleCollider2D": {}, "Health": {}}})",
                  {.position = Vec3(x, 1.2f, 0)})
                .AddComponent<KillOnHit>();
        Seconds(1);
        EXPECT_EQ(static_cast<bool>(ball), x == 0.0f);
    }
}

TEST_F(ShootingTest, AnEnemyBurstsOnceWhicheverWayItDies) {
    EnterLevel(4);
    // A single point of explosion damage is enough here, because the Porter was unhurt before.
    HealthOf("Porter").Damage(1, DamageType::Explosion);
    EXPECT_EQ(Counters(), "5/5 5/6");
    EXPECT_EQ(FindAll("blood_explosion").size(), 1U);
    EXPECT_FALSE(Find("Porter").RequireComponent<Brevmor2D>().Muscles().back().IsConnected());

    // Only a blast that is the first damage kills outright.
    HealthOf("Banker").Damage(1, DamageType::Regular);
    HealthOf("Banker").Damage(1, DamageType::Explosion);
    EXPECT_FALSE(HealthOf("Banker").IsDead());

    Make("slingshot/pieces/wood", {.position = Find("Stoker").GetTransform().Position() + Vec3(0, 4.5f, 0)});
    EXPECT_TRUE(RunUntil([] { return HealthOf("Stoker").IsDead(); }, 1));
    EXPECT_EQ(Counters(), "5/5 4/6");
}

TEST_F(ShootingTest, TheBeamerFiresAgainAndAgainUntilItDies) {
    for (const bool diesBeforeItsFirstShot : {true, false}) {
        EnterLevel(4);
        // Looked up again in each round, since entering the level anew replaces the beam.
        const auto& beam = *Scene::FindFirst<BeamBase>();
        const auto shines = [&] { return beam.IsShooting(); };
        if (!diesBeforeItsFirstShot) {
            ASSERT_TRUE(RunUntil(shines, 2.1));
            ASSERT_TRUE(RunUntil(std::not_fn(shines), 1.6));
            ASSERT_TRUE(RunUntil(shines, 3.1));
        }
        HealthOf("Beamer").Kill(DamageType::Regular);
        EXPECT_FALSE(beam.RequireComponent<LineRenderer>().IsEnabled());
        // 3.5 seconds is longer than any of the waits allowed above, so a beam that was still
        // alive would have fired.
        EXPECT_FALSE(RunUntil(shines, 3.5));
    }
}

TEST_F(ShootingTest, AStructureComesLooseAtAHitFasterThanTwo) {
    const GameObject& tower = Build(R"({
        "components": {"Structure": {"structureRBS": ["Foot", "Top"]}, "Rigidbody": {"isKinematic": true}},
        "children": {
            "Foot": {"components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "StructurePiece": {"structure": ".."}}},
            "Top": {"position": [0, 3],
                    "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "StructurePiece": {"structure": ".."}}}}})");
    // The slow ball has to come first, because a structure that has come loose does not become
    // fixed again.
    for (const float speed : {1.9f, 2.1f}) {
        GameObject& ball =
            Build(R"({"position": [-1.5, 0], "components": {"Rigidbody": {"gravityScale": 0}, "SphereCollider": {}}})");
        ball.RequireComponent<Rigidbody>().SetVelocity({speed, 0, 0});
        Seconds(0.6);
        // Only the foot is in the ball's way. That the top is freed as well shows that the whole
        // structure lets go.
        EXPECT_EQ(tower.Find("Top")->RequireComponent<Rigidbody>().IsKinematic(), speed < 2.0f);
        Destroy(ball);
        Frames();
    }
    // Once loose, the tower has lost its own components and its parts no longer carry their piece
    // component.
    EXPECT_TRUE(tower.Components().empty());
    EXPECT_EQ(tower.GetComponentInChildren<StructurePiece>(), nullptr);
}

TEST_F(ShootingTest, ALevelHandsItsEffectsToA3DExplosive) {
    AddContent("test/mined_level", R"({"base": "slingshot/levels/normal", "children": {
        "Slab": {"components": {"BoxCollider": {}}},
        "Mine": {"position": [0, 5], "components": {"Rigidbody": {}, "SphereCollider": {},
            "RazirEvidadiExplosiveEntity": {"explosionParticleName": "explosion", "destroyOnExplode": true}}}}})");
    AddContent("test/mined_levels",
               R"({"type": "RazirEvidadisConfiguration", "levels": [{"levelTemplate": "test/mined_level"}]})");
    AddContent("scenes/Mined", R"({"base": "scenes/RazirEvidadisTest", "children": {"Context": {"components": {
        "RazirEvidadisInstaller": {}, "RazirEvidadisTestInstaller": {"razirEvidadisConfiguration": "test/mined_levels"}}}}})");
    // The scene is loaded directly and not through the menu, so that the level list made above is
    // used.
    Boot();
    Scene::Load("Mined");
    EXPECT_TRUE(RunUntil([] { return FindAll("explosion").size() == 1; }, 2));
}

}  // namespace
}  // namespace game
