/*
 * Hurts a human made of jointed body parts and follows the effects through three layers: the part
 * that was hit, the Organism that sums up bleeding, blood and consciousness, and the Health that
 * finally dies. Part, Body, Spring and Face read those layers from `_human`, which is replaced
 * whenever a test needs an unhurt one. Many effects show only after a frame, so the tests tell
 * apart what holds directly after a hit and what holds after Frames or Seconds.
 */
#include <functional>

#include "game/characters/CreatureTest.h"
#include "game/characters/body/BodyPart.h"
#include "game/characters/body/GenericGun.h"
#include "game/characters/body/Organism.h"
#include "game/health/Health.h"

namespace game {
namespace {

class BodyModelTest : public CreatureTest {
protected:
    void SetUp() override { NewHuman(); }

    void NewHuman() {
        // The old human goes and a frame passes before the next one is spawned at the same place.
        // On the first call there is nothing to destroy.
        if (_human) Destroy(*_human);
        Frames();
        _human = Spawn("characters/human");
    }

    BodyPart& Part(const std::string& name) const { return _human->Find(name)->RequireComponent<BodyPart>(); }
    Organism& Body() const { return _human->RequireComponent<Organism>(); }
    bool IsDead() const { return _human->RequireComponent<Health>().IsDead(); }
    float Spring(const std::string& name) const { return Part(name).RequireComponent<HingeJoint>().Spring().spring; }
    std::string Face() const { return _human->Find("Head/Face")->RequireComponent<SpriteRenderer>().GetSprite()->Id(); }

    static void Shoot(BodyPart& part) { part.BodyPartHitByBullet({.normal = -kRight}); }
    static void Strike(BodyPart& part, float damage) { part.BodyPartDamageMelee(damage, {}, -kRight, false); }

    Ref<GameObject> _human;
};

TEST_F(BodyModelTest, AnyHitOnTheHeadKillsAndAllButTheLaserDrawBlood) {
    // Declared ahead of the table because a lambda there captures it by reference and passes a
    // view of it as the list of contacts.
    const ContactPoint contact{.normal = kUp};
    const struct {
        const char* name;
        std::function<void(BodyPart&)> hit;
        size_t bloodEffects;
    } cases[] = {
        {"bullet", Shoot, 1},
        {"laser", [](BodyPart& part) { part.BodyPartHitByLaser(1.0f, {}, kUp); }, 0},
        {"blow", [](BodyPart& part) { Strike(part, 1.0f); }, 1},
        {"impact", [&](BodyPart& part) { part.BodyPartDamageFragile(1.0f, {.contacts = {&contact, 1}}); }, 1},
        {"impact without points", [](BodyPart& part) { part.BodyPartDamageFragile(1.0f, {}); }, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        NewHuman();
        const size_t before = _particles.ActiveCount();
        each.hit(Part("Head"));
        EXPECT_EQ(_particles.ActiveCount() - before, each.bloodEffects);
        // Bleeding is set by the hit itself and is 32 for every kind, while death follows only
        // with the next frame. The limp thigh shows that the whole body lets go, not just the
        // head.
        EXPECT_FLOAT_EQ(Body().Bleeding(), 32.0f);
        EXPECT_FALSE(IsDead());
        Frames();
        EXPECT_TRUE(IsDead());
        EXPECT_EQ(Spring("ThighL"), 0.0f);
    }
}

TEST_F(BodyModelTest, AWoundedBodyBleedsGoesLimpAndDies) {
    Part("Body").setBleeding(100.0f);
    Part("Body").setBleeding(500.0f);
    EXPECT_FLOAT_EQ(Body().Bleeding(), 160.0f) << "the part's ceiling";

    // At 160 a second, five seconds cost 800 of the 5000 that a body starts with, which leaves
    // 4200.
    Seconds(5.0);
    EXPECT_NEAR(Body().Blood(), 4200.0f, 1.0f);
    EXPECT_LT(Tilt(Part("Body").GetGameObject()), 10.0f);

    // After 26 seconds at that rate 4160 are lost: too little is left to stay conscious, but some
    // still is. The last of it runs out at 5000 / 160 = 31.25 seconds, just before the check at
    // 31.5.
    Seconds(21.0);
    EXPECT_FALSE(Body().isConscious());
    EXPECT_FALSE(IsDead());
    EXPECT_LT(Part("Head").GetTransform().Position().y, 0.8f);
    EXPECT_EQ(Face(), "art/characters/human/face_dead");

    Seconds(5.5);
    EXPECT_TRUE(IsDead());
}

TEST_F(BodyModelTest, AKnockOutWearsOffAtHalfASecondPerSecond) {
    Actions(*_human).ToggleFreezeEvent();  // or the fall would knock it out anew
    Body().collapse(2.0f);
    // The shorter knock-out must neither replace nor extend the longer one. Two seconds worn off
    // at 0.5 a second last 4 seconds; a sum of 2.5 would last 5 and fail the check at 4.1.
    Body().collapse(0.5f);
    Seconds(3.9);
    EXPECT_FALSE(Body().isConscious());
    EXPECT_EQ(Spring("ShinR"), 0.0f);
    Seconds(0.2);
    EXPECT_TRUE(Body().isConscious());
    // Strength returns gradually after waking, so the spring is compared with its full 200 only
    // two seconds later.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Spring("ShinR"), 200.0f);
    EXPECT_NE(Face(), "art/characters/human/face_dead");
}

TEST_F(BodyModelTest, AHardContactKnocksOutWithoutWounding) {
    auto& ball = Build(R"({"position": [1, 1.55], "components": {
        "Rigidbody": {"mass": 2, "gravityScale": 0}, "SphereCollider": {"radius": 0.2}}})");
    ball.RequireComponent<Rigidbody>().SetVelocity({-12.0f, 0.0f, 0.0f});
    Steps(6);
    // The timer is below zero during a knock-out.
    EXPECT_LT(Body().Timer(), -1.5f);
    EXPECT_EQ(Body().Bleeding(), 0.0f);
}

TEST_F(BodyModelTest, ADamagedNerveSlackensOnlyWhatHangsBelowIt) {
    Part("ThighL").damageNerv();
    Frames();
    // The damaged thigh keeps its own spring; the shin and foot below it lose theirs, and the
    // other leg is untouched.
    EXPECT_GT(Spring("ThighL"), 0.0f);
    EXPECT_EQ(Spring("ShinL"), 0.0f);
    EXPECT_EQ(Spring("FootL"), 0.0f);
    EXPECT_GT(Spring("ShinR"), 0.0f);
}

TEST_F(BodyModelTest, ALimbTakesItsBloodFromTheBodyOnce) {
    Strike(Part("FootL"), 60000.0f);
    EXPECT_TRUE(Part("FootL").IsSevered());
    // The foot takes 250 of the 5000 with it, and striking it again once severed must not charge
    // the body a second time.
    EXPECT_FLOAT_EQ(Body().Blood(), 4750.0f);
    EXPECT_FLOAT_EQ(Part("ShinL").calcBleed(), 90.0f) << "the stump bleeds at its most";

    Strike(Part("FootL"), 60000.0f);
    EXPECT_FLOAT_EQ(Body().Blood(), 4750.0f);

    Part("ThighL").tornOff();
    // The level is 4750 / 5000 = 0.95, so thigh and shin take 0.95 * 500 = 475 and leave 4275. The
    // foot below them is not counted, having been paid for already.
    EXPECT_FLOAT_EQ(Body().Blood(), 4750.0f - 0.95f * 500.0f) << "thigh and shin, at the present level";
    Part("ShinL").tornOff();
    EXPECT_FLOAT_EQ(Body().Blood(), 4275.0f) << "the shin went with the thigh";

    // The joint is looked up only after a frame has passed, not directly after the part is torn
    // off.
    Frames();
    EXPECT_EQ(Part("FootL").GetComponent<HingeJoint>(), nullptr);
}

TEST_F(BodyModelTest, RepeatedShotsNumbALimbTearItOffAndAtLastHideIt) {
    BodyPart& arm = Part("ArmL");
    std::string stages;
    // The limit of 30 shots ends the loop if the arm never hides.
    for (int shot = 0; shot < 30 && arm.GetGameObject().IsActive(); ++shot) {
        Shoot(arm);
        // The furthest stage is tested first, because an arm can be in several at once: a torn one
        // may still have its damaged nerve.
        const char stage = !arm.GetGameObject().IsActive() ? 'h'
                           : arm.IsSevered()               ? 't'
                           : arm.IsNervDamaged()           ? 'n'
                                                           : 'b';
        // A letter is added only when the stage changes, so the string holds the order of the
        // stages and not the number of shots in each.
        if (!stages.ends_with(stage)) stages += stage;
    }
    EXPECT_EQ(stages, "bnth");
}

TEST_F(BodyModelTest, ABrokenJointTearsItsPartOff) {
    Part("ForearmL").RequireComponent<HingeJoint>().SetBreakForce(1.0f);
    Steps(5);
    EXPECT_TRUE(Part("ForearmL").IsSevered());
    EXPECT_GT(Body().Bleeding(), 0.0f);
}

TEST_F(BodyModelTest, ControlReachesEveryDriveOfAConfigurableJoint) {
    auto& jointed = Build(R"({"position": [5, 1], "components": {"Rigidbody": {}, "BodyPart": {"cJoint": "."},
        "ConfigurableJoint": {"angularXDrive": {"positionDamper": 7}}}})");
    jointed.RequireComponent<BodyPart>().setCurrentBrainControl(0.5f);
    const auto& joint = jointed.RequireComponent<ConfigurableJoint>();
    // Half control gives each drive a spring of 300. The damper of 7 comes from the content and
    // must survive the change.
    EXPECT_EQ(joint.AngularXDrive(), (JointDrive{300.0f, 7.0f}));
    EXPECT_EQ(joint.AngularYZDrive().positionSpring, 300.0f);
    EXPECT_EQ(joint.SlerpDrive().positionSpring, 300.0f);
}

TEST_F(BodyModelTest, TheEyesCloseForATenthOfASecondEveryOneToThreeSeconds) {
    int closedFrames = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Frames();
        closedFrames += static_cast<int>(Face().ends_with("face_closed"));
    }
    // Blinks come at most about 3.1 seconds apart, so 12 seconds hold at least three of 6 frames
    // each. At the other end there is at most one a second, with 8 frames allowed for each to
    // absorb rounding.
    EXPECT_GE(closedFrames, 3 * 6);
    EXPECT_LE(closedFrames, 12 * 8);
}

TEST_F(BodyModelTest, AGenericGunWoundsABodyAndRicochetsOffABox) {
    // The mark and blood templates are inactive, so finding active blood later shows that the
    // spawned copy was switched on.
    AddContent("tests/generic_mark", R"({"active": false})");
    AddContent("tests/generic_blood", R"({"active": false})");
    AddContent("tests/generic_case", R"({"components": {"Rigidbody": {"mass": 0.001}}})");
    AddContent("tests/generic_bullet", R"({"components": {"GenericBullet":
        {"force": 10, "pfbBlood": "tests/generic_blood", "pfbRic": "tests/generic_mark"}}})");
    // The box lies below the gun while the human stands to its right, so turning the gun is enough
    // to change the target.
    Build(R"({"position": [-3, 0.1], "components": {"BoxCollider": {"size": [0.5, 0.5, 1]}}})");
    auto& gun = Build(R"({"position": [-3, 1], "children": {"Muzzle": {}}, "components": {"GenericGun": {
        "muzzlePoint": "Muzzle", "caseDropPoint": ".", "accuracy": 1, "burstSize": 2,
        "pfbBullet": "tests/generic_bullet", "pfbCase": "tests/generic_case"}}})")
                    .RequireComponent<GenericGun>();

    gun.fire();
    gun.fire();
    EXPECT_EQ(FindAll("generic_bullet").size(), 2U) << "one burst, as the gun is not ready again";
    // The spent case is thrown upwards, and its speed is read before gravity has had time to slow
    // it.
    EXPECT_GE(Find("generic_case").RequireComponent<Rigidbody>().Velocity().y, 2.9f);
    Seconds(0.2);
    EXPECT_TRUE(FindAll("generic_bullet").empty());
    EXPECT_TRUE(Find("generic_blood").IsActive());
    EXPECT_GT(Body().Bleeding(), 0.0f);
    EXPECT_GT(Part("Body").GetTransform().Position().x, 0.03f);

    Seconds(0.4);
    // A turn of -90 degrees about z points the gun's right side, along which it fires, down at the
    // box. The 0.6 seconds since the first burst have made it ready again.
    gun.GetTransform().SetEulerAngles({0.0f, 0.0f, -90.0f});
    gun.fire();
    Seconds(0.2);
    EXPECT_EQ(FindAll("generic_mark").size(), 2U);
    // Marks, blood and cases all remove themselves; without that they would pile up in a long
    // game.
    Seconds(6.0);
    for (const char* name : {"generic_mark", "generic_blood", "generic_case"}) EXPECT_TRUE(FindAll(name).empty());
}

}  // namespace
}  // namespace game
