/*
 * Builds small scenes from JSON and steps them by frames or seconds to pin down whom combos and
 * attacks hit, how often and how hard. In the combo tests the moves report their own end through
 * MoveLog.Ended, and the tests count what it collected. The attack tests share one attacker that
 * carries five attack systems; a test starts one of them, lets time run and compares what the
 * targets lost. After each of those tests the attacker and its arm must be unhurt.
 */
#include "game/characters/attacks/ComboAttackSystem.h"
#include "game/characters/attacks/ForceAwayAndUnpin.h"
#include "game/characters/attacks/MeleeSystem.h"
#include "game/characters/attacks/ProjectileSystem.h"
#include "game/characters/attacks/SpecialAttackSystem.h"
#include "game/characters/attacks/TriggerDamageSystem.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "support/CombatTest.h"

namespace game {
namespace {

using namespace testing_support;

/// Notes the moves that have ended.
class MoveLog : public Component {
public:
    static void Describe(Fields<MoveLog>& fields) { fields.Operation("Ended", &MoveLog::Ended); }
    void Ended(const std::string& move) { ended.push_back(move); }

    std::vector<std::string> ended;
};

class ComboTest : public EngineTest {
protected:
    ComboTest() {
        Register<MoveLog>();
        // The lookup leaves a clip alone that is already there. The added ones last 0.2 s, from
        // which the tests work out how many moves fit.
        for (const std::string id : {"combo/idle", "combo/jab", "combo/hook"}) {
            if (ShippedContent().Find<AnimationClip>(id) == nullptr)
                AddContent(id, R"({"type": "AnimationClip", "length": 0.2})");
        }
    }

    // Both ends of attackDurationRange get the same value, so the length isn't left to chance:
    // 0.45 of a 0.2 s clip is 0.09 s.
    static std::string Move(const std::string& name, int weight, float end = 1.0f) {
        return fmt::format(R"({{"attackAnimation": "combo/{0}", "weight": {1}, "attackDurationRange": [{2}, {2}],
            "attackEnd": [{{"target": ".", "call": "MoveLog.Ended", "args": ["{0}"]}}]}})",
                           name, weight, end);
    }

    // Order matters: Init hands over the player, then a clip has to be playing before StartCombo,
    // or no move starts. Another call builds another object and points _combo and _ended at it.
    void Fighter(const std::string& moves, bool idling = true) {
        const GameObject& object =
            Build(R"({"components": {"AnimationPlayer": {}, "MoveLog": {}, "ComboAttackSystem": {"combos": [)" + moves +
                  "]}}}");
        _combo = object.GetComponent<ComboAttackSystem>();
        _ended = &object.RequireComponent<MoveLog>().ended;
        auto& player = object.RequireComponent<AnimationPlayer>();
        _combo->Init(player);
        if (idling) player.Play(&ShippedContent().Get<AnimationClip>("combo/idle"));
        _combo->StartCombo();
    }

    Ref<ComboAttackSystem> _combo;
    const std::vector<std::string>* _ended = nullptr;
};

TEST_F(ComboTest, MovesFollowEachOtherByWeightAndEndAtTheirShareOfTheClip) {
    Fighter(Move("jab", 0, 0.45f) + "," + Move("hook", 3, 0.45f));
    Seconds(40);
    // A move of 0.09 s ends on the first frame past that, about 0.1 s, hence 400 in 40 s. The
    // quarter expected for jab means that weight 0 counts like 1 against 3.
    EXPECT_NEAR(static_cast<double>(_ended->size()), 400, 5);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(*_ended, "jab")), 100, 30);
}

TEST_F(ComboTest, AnInterruptedMoveStillEndsAndOnlyTheNewComboGoesOn) {
    Fighter(Move("jab", 1));
    Frames(3);
    _combo->StartCombo();
    EXPECT_TRUE(_ended->empty());
    Frames();
    EXPECT_EQ(_ended->size(), 1U);

    Seconds(0.3);
    _combo->EndCombo();
    Seconds(1);
    // One end comes from the interruption, one from the new move after 0.2 s, and one from the
    // move running when EndCombo came at 0.3 s.
    EXPECT_EQ(_ended->size(), 3U);
}

TEST_F(ComboTest, NothingStartsWithoutAPlayingClipOrAMoveWithOne) {
    Fighter(Move("jab", 1), false);
    Seconds(1);
    EXPECT_TRUE(Logged("Current state is null for some reason"));
    EXPECT_TRUE(_ended->empty());

    // This move has an end call but no attackAnimation, so it must not start although the idle
    // clip plays.
    Fighter(R"({"attackEnd": [{"target": ".", "call": "MoveLog.Ended", "args": ["none"]}]})");
    Seconds(1);
    EXPECT_TRUE(_ended->empty());
}

class AttackTest : public CombatTest {
protected:
    /// It stands at the origin and faces right. Its volumes reach to x = 2 and hold its own arm.
    AttackTest()
        : _attacker(Spawned(Build(R"({"components": {
        "Rigidbody": {}, "BoxCollider": {}, "SpawnableEntity": {}, "VeskoPlayHealth": {},
        "MeleeSystem": {"hitLayers": "Default", "meleeDataDict": {
          "sphere": {"colliders": ["Sphere"], "hitDamageAmount": 7}, "box": {"colliders": ["Box"], "hitDamageAmount": 7},
          "capsule": {"colliders": ["Capsule"], "hitDamageAmount": 7}}},
        "TriggerDamageSystem": {"hitLayers": "Default",
          "triggerDataDict": {"chew": {"triggers": ["Box"], "damageCooldown": 0.5, "hitDamageAmount": 3}}},
        "ProjectileSystem": {"entity": ".", "bulletSpawnDataDict": {"volley": {"bulletData": "config/bullets/bullet",
          "overloadDirection": ".", "spawnTransforms": ["Back", "Sphere", "Back"], "hitLayers": "Default"}}},
        "SpecialAttackSystem": {"specialAttackDict": {"spray": {"specialAttackParticles": "Spray",
          "specialAttackHitCallback": "Spray", "hitDamageAmount": 2, "hitForce": 5}}},
        "ForceAwayAndUnpin": {"triggerableLayers": "Default", "colliderTrigger": "Box", "knockbackForce": 1, "maxCastDist": 4}},
      "children": {
        "Arm": {"position": [0.7, 0], "components": {"SphereCollider": {"radius": 0.1}, "VeskoLimb": {}}},
        "Back": {"position": [-1, 0], "rotation": 90},
        "Sphere": {"position": [1, 0], "components": {"SphereCollider": {"radius": 1, "enabled": false}}},
        "Box": {"position": [1, 0], "scale": 2, "components": {"BoxCollider": {"enabled": false}}},
        "Capsule": {"position": [1, 0], "components": {"CapsuleCollider": {"direction": "X", "enabled": false}}},
        "Spray": {"position": [1, 0], "components": {"AttackParticleCollisionCallback": {}, "ParticleSystem": {"playOnAwake": false,
          "emission": {"looping": true, "rate": 10, "spread": 0}, "motion": {"speed": [10, 10], "collidesWith": "Default"},
          "look": {"sprites": ["effects/spark"]}}}}}})"))) {}

    void TearDown() override { EXPECT_EQ(Lost(_attacker) + Lost(Find("Arm")), 0.0f); }

    GameObject& _attacker;
};

TEST_F(AttackTest, AMeleeWindowOfAnyShapeWaitsForOneVictimAndHitsItOnce) {
    auto& melee = _attacker.RequireComponent<MeleeSystem>();
    for (const char* shape : {"sphere", "box", "capsule"}) {
        SCOPED_TRACE(shape);
        GameObject& victim = Target({2.6f, 0}, kVeskoHealth);
        melee.StartMeleeCheck(shape);
        Frames(3);
        EXPECT_TRUE(melee.IsUsingMelee());
        // The volumes end at x = 2: at 2.6 the victim is still outside, at 2.4 its near side
        // reaches in. Of the three frames that follow, one may hit, for 7 and not 21.
        victim.GetTransform().SetPosition({2.4f, 0, 0});
        Frames(3);
        EXPECT_EQ(Lost(victim), 7.0f);
        // Otherwise the next shape's window would find this victim still inside.
        victim.SetActive(false);
    }
}

TEST_F(AttackTest, AnUnknownIdOrALostVolumeHitsNothing) {
    auto& melee = _attacker.RequireComponent<MeleeSystem>();
    const GameObject& victim = Target({2, 0}, kVeskoHealth);
    melee.StartMeleeCheck("box");
    // The victim stands in the box, so the unknown id must also drop the box window opened just
    // before.
    melee.StartMeleeCheck("kick");
    Frames(2);
    Find("Sphere").SetParent(nullptr);
    melee.StartMeleeCheck("sphere");
    Frames(2);
    EXPECT_EQ(Lost(victim), 0.0f);
}

TEST_F(AttackTest, TriggerDamageTicksOnEverythingInsideUntilItEnds) {
    const GameObject& victim = Target({2, 1.2f}, kVeskoHealth);
    const auto& part = Target({2, 0}, kBodyPart).RequireComponent<NotingPart>();
    auto& charge = Target({2, -1.2f}, R"("VeskoExplosion": {"force": 0, "explosionParticleName": "dust"})")
                       .RequireComponent<VeskoExplosion>();
    charge.SetParticleManager(&_particles);

    auto& system = _attacker.RequireComponent<TriggerDamageSystem>();
    system.StartTriggerCheck("chew");
    Seconds(1.2);
    system.EndTriggerCheck();
    Seconds(1);
    // With a cooldown of 0.5 s, hits fall at about 0, 0.5 and 1 s: 3 times 3 is 9. The second
    // after EndTriggerCheck must add none.
    EXPECT_EQ(Lost(victim), 9.0f);
    EXPECT_EQ(part.wounds, 9.0f);
    EXPECT_FALSE(part.pushed);
    EXPECT_TRUE(charge.HasDetonated());
}

TEST_F(AttackTest, AVolleyFliesThroughItsShooterAndStopsAtALostSpawnPoint) {
    const GameObject& victim = Target({4, 0}, kVeskoHealth);
    Find("Sphere").SetParent(nullptr);
    _attacker.RequireComponent<ProjectileSystem>().SpawnProjectile("volley");
    Seconds(1);
    // Back lies behind the shooter and is turned by 90 degrees, so the bullet must take its
    // direction from overloadDirection. The missing Sphere, second of three spawn points, ends the
    // volley; a bullet from the third would about double the loss.
    EXPECT_NEAR(Lost(victim), 10.0f, 1.0f);
}

TEST_F(AttackTest, ASprayBurnsAndPushesUntilOneStopEndsIt) {
    const GameObject& victim = Target({3, 0}, std::string(kVeskoHealth) + ", " + kBodyPart);
    auto& special = _attacker.RequireComponent<SpecialAttackSystem>();
    special.StartSpecialAttack("spray");
    special.StartSpecialAttack("spray");
    ASSERT_TRUE(RunUntil([&] { return victim.RequireComponent<NotingPart>().burns > 0; }, 1));
    special.StopSpecialAttack();
    Seconds(1);
    // Particles leave 0.1 s apart, so more can be under way when the first one burns. A loss of
    // exactly 2 means that those do no harm after the stop.
    EXPECT_EQ(Lost(victim), 2.0f);
    EXPECT_NEAR(VelocityOf(victim).x, 0.5f, 0.01f);
}

TEST_F(AttackTest, AShockWaveGrowsThenKeepsPushingUntilItIsStopped) {
    const GameObject& inside = Target({1.5f, 1.2f}, kHealth);
    const GameObject& far = Target({5.5f, -1}, kHealth);
    Frames();
    auto& wave = _attacker.RequireComponent<ForceAwayAndUnpin>();
    wave.GrowToFullSizeOverTime(0.2f);
    Frames(2);
    EXPECT_GT(VelocityOf(inside).x, 0.0f);
    EXPECT_TRUE(Near(inside.RequireComponent<Rigidbody>().AngularVelocity(), Vec3()));
    // The box ends at x = 2 and the cast adds up to 4, so at full size the wave reaches this
    // target at 5.5, but not two frames into its growth.
    EXPECT_EQ(VelocityOf(far).x, 0.0f);

    Seconds(0.25);
    const float pushed = VelocityOf(far).x;
    Frames(2);
    Time::SetScale(0);
    Frames(10);
    Time::SetScale(1);
    wave.StopCasting();
    Frames(5);
    // Just the two frames before the pause add speed, 0.1 each: the ten at time scale 0 and the
    // five after StopCasting must add none.
    EXPECT_NEAR(VelocityOf(far).x, pushed + 0.2f, 0.01f);
    EXPECT_TRUE(Near(VelocityOf(_attacker), Vec3()));
}

}  // namespace
}  // namespace game
