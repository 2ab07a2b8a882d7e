/*
 * Knocks, unpins, kills and revives simulated ragdoll characters and checks how they lose balance,
 * lie and stand up again. A test builds one or more rigs from JSON overrides, lets simulated time
 * pass, then reads the behaviour's state, the pin weights of the muscles or the limb positions.
 * Balance events are appended to one string, so a single comparison checks which ones came, how
 * often and in what order. Rigs that are listened to in the same test share that string, and a
 * loop that reuses it has to clear it first.
 */
#include "engine/physics3d/Physics3D.h"
#include "engine/puppet/MuscleCollisionBroadcaster.h"
#include "engine/puppet/PuppetSettings.h"
#include "game/ragdoll3d/RigTest.h"

namespace game {
namespace {

using testing_support::Near;

// These are positions in `puppet.Muscles()`, so they hold only while the rig lists its limbs in
// this order. A reordered rig would still run, but `Pin` and `Hit` would address other limbs.
constexpr int kHips = 0;
constexpr int kHead = 1;
constexpr int kArmR = 2;
constexpr int kForearmR = 3;
constexpr int kArmL = 4;
constexpr int kFootR = 8;

class BalanceTest : public RigTest {
protected:
    static Rig WithBehaviour(const std::string& settings, const Vec3& position = {}) {
        // The settings are pasted between the braces as they are, so they must be JSON members
        // separated by commas, without braces of their own.
        return MakeRig(position, R"("BehaviourCustomPuppet": {)" + settings + "}");
    }

    static void Hit(const Rig& rig, int muscle, float unpin) {
        rig.puppet.Muscles()[muscle].Body().RequireComponent<MuscleCollisionBroadcaster>().Hit(unpin, {}, {});
    }

    /// Notes each balance event of the rig in `_events`.
    void Listen(const Rig& rig) {
        BehaviourCustomPuppet& b = rig.behaviour;
        // The first entry names the pair type that the braced entries after it convert to. Each
        // name ends in a space, so expected strings end in one too.
        for (const auto& [event, name] : {std::pair{&b.onLoseBalance, "lose "},
                                          {&b.onLoseBalanceFromPuppet, "standing "},
                                          {&b.onLoseBalanceFromGetUp, "rising "},
                                          {&b.onGetUpProne, "prone "},
                                          {&b.onGetUpSupine, "supine "},
                                          {&b.onRegainBalance, "regain "}}) {
            event->callbacks.Add(&b, [this, name] { _events += name; });
        }
    }

    std::string _events;
};

TEST_F(BalanceTest, FallsTheWayItIsHitAndGetsUpWhereItLies) {
    // At yaw 0 the character faces +x. A crate from side 1 starts at x = 1 and flies at -6, into
    // its front, so it lands on its back: supine. From side -1, or with the character turned by
    // 180 degrees, the same throw meets its back and it ends prone.
    for (const auto& [yaw, side, expected] :
         {std::tuple{0.0f, 1.0f, "supine"}, {0.0f, -1.0f, "prone"}, {180.0f, 1.0f, "prone"}}) {
        _events.clear();
        const Rig rig = MakeRig();
        rig.puppet.TargetRootBody().SetRotation(FromEuler({0, yaw, 0}));
        Listen(rig);
        Seconds(0.5);
        Rigidbody& crate = Throw({side, 1.5f, 0}, {-6 * side, 0, 0});
        // The crate is taken away once the head is below half a metre, so that it can't lie on the
        // body or block its way up.
        ASSERT_TRUE(RunUntil([&] { return rig.Limb("Head").Position().y < 0.5f; }, 2));
        Destroy(crate.GetGameObject());
        ASSERT_TRUE(RunUntil([&] { return rig.Is(State::GetUp); }, 5));

        const float lay = rig.Limb("Body").Position().x;
        float fastest = 0;
        // The comma expression samples the top speed at every check while it waits for the state.
        // The result of the wait is dropped because `Stands` below fails if the state was not
        // reached.
        RunUntil([&] { return fastest = std::max(fastest, rig.TopSpeed()), rig.Is(State::Puppet); }, 2);
        Seconds(1);
        EXPECT_EQ(_events, fmt::format("lose standing {} regain ", expected));
        EXPECT_TRUE(rig.Stands());
        EXPECT_LT(fastest, 5.0f);
        // Getting up must happen where the body lay: the hips may shift by less than half a metre,
        // and the facing from before the fall must be kept.
        EXPECT_NEAR(rig.Limb("Body").Position().x, lay, 0.45f);
        EXPECT_EQ(FacingOf(rig.Limb("Body").Rotation()), yaw == 0 ? 1 : -1);
        Destroy(rig.root);
    }
}

TEST_F(BalanceTest, StaggersUnderALightKnockAndRecovers) {
    const Rig rig = MakeRig();
    Listen(rig);
    Seconds(0.5);
    // With a mass of 2 at speed 3 this crate carries a sideways momentum of 6, against 48 for the
    // default mass of 8 at speed 6 in the falling test.
    Throw({0.75f, 1.5f, 0}, {-3, 0.5f, 0}, 2);
    // The head's offset proves that the knock had an effect. Without this check, a crate that
    // missed would pass the test as well.
    EXPECT_TRUE(RunUntil([&] { return glm::length(rig.puppet.Muscles()[kHead].positionOffset) > 0.08f; }, 1));
    Seconds(2);
    EXPECT_TRUE(rig.Stands());
    EXPECT_EQ(_events, "");
}

TEST_F(BalanceTest, ABlastFromAScriptIsNotUndoneByThePins) {
    const Rig rig = MakeRig();
    Seconds(0.5);
    // The velocity is given to every limb directly, so no collision tells the behaviour about it.
    // At 8 per second, half a second covers 4 at most, and the bound of 3 leaves room for losses;
    // pins that still held would pull the body back.
    for (const Muscle& muscle : rig.puppet.Muscles()) muscle.Body().AddForce({8, 4, 0}, ForceMode::VelocityChange);
    Seconds(0.5);
    EXPECT_TRUE(rig.Is(State::Unpinned));
    EXPECT_GT(rig.Limb("Body").Position().x, 3.0f);
}

TEST_F(BalanceTest, AHitFadesAlongTheJointsAndRespectsGroupsFloorsAndImmunity) {
    const Rig rig = WithBehaviour(R"("groupOverrides": [
        {"groups": ["Arm"], "props": {"unpinParents": 0.5, "unpinChildren": 0.25, "unpinGroup": 0.75}},
        {"groups": ["Head"], "props": {"minPinWeight": 0.2}}])");
    rig.behaviour.BoostImmunity(kFootR, 0.5f);
    // No time passes between this hit and the last pin check, so no pin can recover and the values
    // compare exactly. The hips lose 0.5 * 0.5 and end at 0.75. The left arm takes the group
    // factor of 0.75 and ends at 0.625. The foot's 0.0625 is 0.5 taken four times, and its
    // immunity of 0.5 halves the loss again, which leaves 0.984375.
    Hit(rig, kArmR, 1.5f);  // half a pin, at the resistance of 3
    EXPECT_FLOAT_EQ(rig.Pin(kArmR), 0.5f);
    EXPECT_FLOAT_EQ(rig.Pin(kForearmR), 1 - 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(rig.Pin(kHips), 1 - 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(rig.Pin(kHead), 1 - 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(rig.Pin(kArmL), 1 - 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(rig.Pin(kFootR), 1 - 0.5f * 0.0625f * 0.5f);

    // Even an infinite hit stops at the head group's `minPinWeight` of 0.2. The hips keep the 0.75
    // that the first hit left them.
    Hit(rig, kHead, kInfinity);  // passes no joint
    EXPECT_FLOAT_EQ(rig.Pin(kHead), 0.2f);
    EXPECT_FLOAT_EQ(rig.Pin(kHips), 0.75f);

    // Full immunity keeps the arm at 0.5 through a hit of 100. The hips receive the impulse
    // multiplier through the parent factor, 3.0 * 0.5 = 1.5. The immunity wears off with time and
    // must have reached exactly zero after 1.1 seconds.
    rig.behaviour.Boost(kArmR, 1.0f, 3.0f, 0.5f, 0.0f);
    Hit(rig, kArmR, 100);
    EXPECT_FLOAT_EQ(rig.Pin(kArmR), 0.5f);
    EXPECT_FLOAT_EQ(rig.puppet.Muscles()[kHips].state.impulseMlp, 1.5f);
    Seconds(1.1);
    EXPECT_EQ(rig.puppet.Muscles()[kArmR].state.immunity, 0.0f);
}

TEST_F(BalanceTest, WhichCollisionsCount) {
    // The same throw is judged under different settings. In the last two cases the entry for the
    // crate's layer decides in place of the general threshold: 500 there blocks the hit, while an
    // entry that sets no threshold lets it count despite the general 500.
    const std::pair<const char*, bool> cases[] = {
        {R"("collisionThreshold": 0.3)", true},
        {R"("collisionThreshold": 500)", false},
        {R"("collisionLayers": "Ground")", false},
        {R"("collisionResistanceMultipliers": [{"layers": "Default", "collisionThreshold": 500}])", false},
        {R"("collisionThreshold": 500, "collisionResistanceMultipliers": [{"layers": "Default", "multiplier": 0}])",
         true}};
    const auto isShaken = [this](const char* settings) {
        const Rig rig = WithBehaviour(settings);
        bool shaken = false;
        rig.behaviour.OnCollisionImpulse.Add(&rig.root, [&](const MuscleCollision&, float) { shaken = true; });
        Destroy(Throw({0.8f, 1.5f, 0}, {-4, 0, 0}).GetGameObject(), 0.3f);
        Seconds(0.4);
        // The callback refers to the local `shaken`, so the rig is destroyed and a frame is run
        // before that variable goes out of scope. This also clears the place for the next case.
        Destroy(rig.root);
        Frames();
        return shaken;
    };
    for (const auto& [settings, counts] : cases) EXPECT_EQ(isShaken(settings), counts) << settings;

    // The global multiplier raises the threshold of the first case from 0.3 to 600, above the 500
    // that already stopped this throw.
    Build(R"({"components": {"PuppetSettings": {"activePuppetCollisionThresholdMlp": 2000}}})");
    EXPECT_FALSE(isShaken(cases[0].first));
}

TEST_F(BalanceTest, StaysDownWhileForbiddenSlidingOrOffTheGround) {
    const Rig forbidden = WithBehaviour(R"("canGetUp": false)");
    const Rig sliding = MakeRig({5, 0, 0});
    const Rig hanging = MakeRig({10, 3, 0});
    sliding.behaviour.platformVelocity = {1, 0, 0};
    hanging.Limb("Head").SetKinematic(true);
    // The rigs are unpinned before anyone listens, so their first fall leaves no trace in
    // `_events`. The second `Unpin` of a rig that is already down must not raise an event either.
    for (const Rig* rig : {&forbidden, &sliding, &hanging}) rig->behaviour.Unpin();
    Listen(forbidden);
    Listen(sliding);
    Listen(hanging);
    forbidden.behaviour.Unpin();
    Seconds(6);
    EXPECT_EQ(_events, "");

    forbidden.behaviour.canGetUp = true;
    Steps(2);
    ASSERT_TRUE(forbidden.Is(State::GetUp));
    forbidden.behaviour.Unpin();
    // Only the end is compared, because the event for getting up comes first and depends on which
    // side the body landed.
    EXPECT_TRUE(_events.ends_with("lose rising ")) << _events;
}

TEST_F(BalanceTest, DiesOnceLiesStillAndCanBeResurrected) {
    const Rig rig = RigOf(
        Build(R"({"base": "characters/rig/biped", "components": {"SoldierPuppetController": {"startDead": true}}})"));
    int deaths = 0;
    // The listener is added before any time passes, so it also catches the death that `startDead`
    // causes. Freezing later must not report a second one.
    rig.puppet.OnDeath.Add(&rig.root, [&] { ++deaths; });
    Seconds(1);
    rig.puppet.Freeze();
    Seconds(6);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(rig.puppet.IsFrozen() && rig.Limb("Body").IsKinematic() && rig.Is(State::Unpinned));
    EXPECT_FALSE(rig.puppet.TargetRootBody().RequireComponent<Collider>().IsEnabled());

    rig.puppet.Resurrect();
    EXPECT_TRUE(RunUntil([&] { return rig.Is(State::GetUp); }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 2));
}

TEST_F(BalanceTest, KinematicNormalModeWakesForAHitAndRestsAgain) {
    const Rig rig = WithBehaviour(R"("masterProps": {"normalMode": "Kinematic"})");
    Seconds(0.5);
    EXPECT_TRUE(rig.Limb("Head").IsKinematic());
    // A mass of 1 is enough to wake the puppet without leaving it down: it has to be back in
    // kinematic mode within three seconds.
    Destroy(Throw({0.8f, 1.5f, 0}, {-3, 0, 0}, 1).GetGameObject(), 0.3f);
    EXPECT_TRUE(RunUntil([&] { return rig.puppet.IsActive(); }, 0.3));
    EXPECT_TRUE(RunUntil([&] { return rig.puppet.Mode() == PuppetMode::Kinematic; }, 3));
}

TEST_F(BalanceTest, UnmappedNormalModeShowsTheRagdollOnlyWhenDisturbed) {
    const Rig rig = MakeRig(
        {}, R"("Puppet": {"mappingWeight": 1}, "BehaviourCustomPuppet": {"masterProps": {"normalMode": "Unmapped"}})");
    Seconds(0.5);
    EXPECT_EQ(rig.puppet.Muscles()[kHead].state.mappingWeightMlp, 0.0f);
    rig.behaviour.Unpin();
    Seconds(1.5);
    // `Neck` is the animated bone and `Head` the limb. Once the mapping has faded in, the bone
    // must lie on the limb to within a millimetre.
    EXPECT_TRUE(Near(Find("Neck").GetTransform().Position(), Find("Head").GetTransform().Position(), 1e-3f));
    EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 5));
}

TEST_F(BalanceTest, DropsItsPropsAndSwitchesBehaviourOnFalling) {
    struct Faint : PuppetBehaviour {};
    // The type has to be registered before `Build`, since the JSON names it. Prone and supine both
    // switch to it, so the test does not depend on how the body lands.
    Register<Faint>();
    const Rig rig = RigOf(Build(R"({"base": "characters/rig/biped", "children": {
        "Ragdoll": {"components": {"Puppet": {"propMuscles": ["/Socket"]},
                    "BehaviourCustomPuppet": {"dropProps": true, "onGetUpProne": {"switchToBehaviour": "Faint"},
                                              "onGetUpSupine": {"switchToBehaviour": "Faint"}}}},
        "Socket": {"components": {"PropMuscle": {"currentProp": "Cup"}}, "children": {"Cup": {"components": {"Rigidbody": {}}}}},
        "Faint": {"components": {"Faint": {}}}}})"));
    Steps(2);
    EXPECT_TRUE(Find("Cup").RequireComponent<Rigidbody>().IsKinematic());
    rig.behaviour.Unpin();
    Steps(2);
    EXPECT_TRUE(Find("Cup").Parent() == nullptr && !Find("Cup").RequireComponent<Rigidbody>().IsKinematic());
    EXPECT_TRUE(RunUntil([&] { return Find("Faint").RequireComponent<Faint>().IsEnabled(); }, 5));
    EXPECT_FALSE(rig.behaviour.IsEnabled());
}

TEST_F(BalanceTest, ReportsAFaultyRig) {
    Build(R"({"base": "characters/rig/biped", "children": {"Target": {"layer": "Ragdoll"}}})");
    // Twelve is one message for each limb of the rig.
    EXPECT_EQ(TakeError("is on its target root's layer"), 12);
    EXPECT_EQ(TakeError("collides with its target root's"), 12);
}

TEST_F(BalanceTest, TwoWhoFallOverEachOtherGetUp) {
    const Rig below = MakeRig();
    // The small sideways offset makes the upper rig drop onto the lower one. Both must be down
    // before the wait begins, or a miss would pass as a recovery.
    const Rig above = MakeRig({0.1f, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return below.Is(State::Unpinned) && above.Is(State::Unpinned); }, 2));
    EXPECT_TRUE(RunUntil([&] { return below.Stands() && above.Stands(); }, 20));
}

}  // namespace
}  // namespace game
