/*
 * Plays the sandbox through scripts of taps, drags and button presses, and checks how the
 * soldier's ragdoll stands, falls, gets up, fights and comes apart. A test places a soldier, keeps
 * the Rig that Place returns and reads limbs, puppet state and health through it, while Select,
 * Grab and Arm turn world positions into touches. Sever and a few other calls act on the objects
 * directly. Where a passing extreme counts, EachStep samples it during the run.
 */
#include "game/characters/limbs/SoldierPartHealthVesko.h"
#include "game/characters/soldier/SoldierAI.h"
#include "game/ragdoll3d/Rig.h"
#include "game/weapons/GunBase.h"
#include "support/PlayTest.h"

namespace game {
namespace {

using testing_support::Near;

/// The sandbox's soldier, handled by touches alone.
class SoldierPlayTest : public testing_support::PlayTest {
protected:
    using State = Rig::State;

    SoldierPlayTest() { Play("wait 0.3\npress Sandbox\nwait 0.3"); }

    template <class... Args>
    void Do(fmt::format_string<Args...> script, Args&&... args) {
        // The script is a fmt format string, checked at compile time, so it has to be a constant;
        // scripts held in a variable go to Play.
        Play(fmt::format(script, std::forward<Args>(args)...));
    }

    static std::vector<GameObject*> Soldiers() {
        std::vector<GameObject*> all = FindAll("soldier");
        std::erase_if(all, [](GameObject* object) { return object->GetComponent<SoldierAI>() == nullptr; });
        return all;
    }

    Rig Place(float x, float y = 0.1f) {
        // The last soldier in the list is taken for the new one, so the spot must be free: after a
        // refused tap this would return an older soldier. The soldier stays picked, and a later
        // tap on a free spot places one more.
        Do("pick soldier\ntap {} {}\nwait 0.2", x, y);
        return RigOf(*Soldiers().back());
    }

    void Select(const Rig& rig) { Do("tap {} {}\nwait 0.1", Middle(rig).x, Middle(rig).y); }
    // The finger stays down, so moves can follow; the caller has to lift it with "up 0".
    void Grab(const Vec3& point) { Do("down 0 {} {}\nwait 0.25", point.x, point.y); }

    /// Leaves the soldier selected.
    WeaponBase& Arm(const Rig& rig, const std::string& weapon) {
        Do("pick {}", weapon);
        Select(rig);
        Seconds(0.4);
        return *Ref(rig.root.RequireComponent<HeldWeaponManager>().CurrentWeapon());
    }

    static Vec3 Middle(const Rig& rig) { return rig.Limb("Body").WorldCenterOfMass(); }
    static bool IsDead(const Rig& rig) { return rig.root.RequireComponent<SoldierVeskoHealth>().IsDead(); }

    /// Over all that is still attached.
    static float HealthLost(const Rig& rig) {
        float lost = 0;
        for (const auto* health : rig.root.GetComponentsInChildren<VeskoPlayHealth>()) {
            // A part adds 0 when unhurt and 2 when both shares are gone; at 0.9 and 0.7 it adds
            // 0.4. A severed limb drops out of the sum together with its loss.
            lost += 2 - health->CurrentHealthPercent() - health->CurrentFragileHealthPercent();
        }
        return lost;
    }

    static void Sever(const Rig& rig, const char* limb) {
        rig.Limb(limb).RequireComponent<SoldierPartHealthVesko>().Damage(1000, DamageType::Bullet);
    }

    /// Calls `watch` after every physics step from now on.
    static void EachStep(std::function<void()> watch) {
        struct Watcher : Component {
            explicit Watcher(std::function<void()> watch) : watch(std::move(watch)) {}
            void FixedUpdate() override { watch(); }
            std::function<void()> watch;
        };
        // The watcher stays in the scene and keeps running. Callers capture locals by reference,
        // so it must not step again once those are out of scope.
        Scene::Create("Watcher").AddComponent<Watcher>(std::move(watch));
    }
};

TEST_F(SoldierPlayTest, StandsStillAndUnhurtAndDoesNotFitIntoAnother) {
    const Rig rig = Place(0);
    // The soldier is still picked, so this tap would place a second one if the first weren't in
    // the way.
    Do("tap 0.3 0.3\nwait 1");
    EXPECT_EQ(Soldiers().size(), 1U);

    float fastest = 0;
    EachStep([&] { fastest = std::max(fastest, rig.TopSpeed()); });
    Seconds(30);
    EXPECT_TRUE(rig.Stands());
    EXPECT_EQ(HealthLost(rig), 0.0f);
    EXPECT_NEAR(Middle(rig).x, 0.0f, 0.05f);
    EXPECT_LT(fastest, 0.12f);  // it breathes
}

TEST_F(SoldierPlayTest, FallsToAThrownCrateAndGetsUp) {
    const Rig rig = Place(1);
    // The last move covers 2.5 units in 0.25 s, so the crate is let go at about 10 units a second
    // towards the soldier at x = 1.
    Do("pick crate\ntap -3 0.5\nwait 0.5\ndown 0 -3 0.4\nwait 0.25\nmove 0 -3 1.6 0.4\nmove 0 -0.5 1.7 0.25\nup 0");
    ASSERT_TRUE(RunUntil([&] { return rig.Is(State::Unpinned) && Middle(rig).y < 0.6f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 10));
}

TEST_F(SoldierPlayTest, DanglesFromTheFingerAndHoldsTogetherUnderAHardDrag) {
    for (const char* limb : {"Head", "FootL", "ForearmL"}) {
        Play("press ClearSpace\nwait 0.3");
        const Rig rig = Place(0);
        Seconds(0.3);
        float gap = 0;
        float lowest = 1;
        float depth = 0;
        EachStep([&] {
            gap = std::max(gap, rig.WorstGap());
            // Greatest finds a maximum, so the heights go in negated and the result is negated
            // back: 0.2 and 1.5 give -0.2, hence 0.2, the lowest part.
            lowest = std::min(lowest, -rig.Greatest([](const Muscle& m) { return -m.Body().WorldCenterOfMass().y; }));
            depth = std::max(depth, rig.Greatest([](const Muscle& m) { return std::abs(m.Body().Position().z); }));
        });

        Grab(rig.Limb(limb).WorldCenterOfMass());
        Do("move 0 0 3.5 0.5\nwait 4");
        EXPECT_TRUE(rig.Is(State::Unpinned));
        EXPECT_TRUE(Near(rig.Limb(limb).WorldCenterOfMass(), Vec3(0, 3.5f, 0), 0.6f)) << limb;
        EXPECT_LT(Middle(rig).y, rig.Limb(limb).WorldCenterOfMass().y - 0.3f) << limb;
        EXPECT_LT(rig.WorstGap(), 0.03f) << limb;

        // The finger crosses 8 units in 0.15 s and dives to y = -2, below the floor. The limits
        // after the loop are wider for this: joints may part by up to 0.2, against 0.03 while
        // hanging, but no part may sink to 0.
        for (int i = 0; i < 3; ++i) Do("move 0 -4 4 0.1\nmove 0 4 0.5 0.15\nmove 0 0 4 0.1\nmove 0 0 -2 0.1\nwait 0.2");
        Do("up 0");
        EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 10)) << limb;
        EXPECT_LT(gap, 0.2f) << limb;
        EXPECT_GT(lowest, 0.0f) << limb;
        EXPECT_LT(depth, 1e-3f) << limb;
        // Its callback refers to gap, lowest and depth of this round, which end here.
        Find("Watcher").SetActive(false);
    }
}

TEST_F(SoldierPlayTest, IsFrozenFlippedAndMovedStandingOrLyingArmedOrNot) {
    for (const auto& [lying, armed] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        SCOPED_TRACE(fmt::format("lying {}, armed {}", lying, armed));
        Play("press ClearSpace\nwait 0.3");
        const Rig rig = Place(0);
        const WeaponBase* gun = armed ? &Arm(rig, "rifle") : nullptr;
        if (lying) {
            Grab(rig.Limb("Head").WorldCenterOfMass());
            Do("move 0 1.5 0.3 0.6\nup 0\nwait 0.8");
        }
        Select(rig);
        Do("press Freeze\nwait 0.1\npress Flip\nwait 0.1");
        // Measured after the flip, which turns the pose around. From here on the frozen body has
        // to move as one piece, by -2 and +1, with the head's offset unchanged.
        const Vec3 before = Middle(rig);
        const Vec3 headOffset = rig.Limb("Head").Position() - before;
        Grab(before);
        Do("move 0 {} {} 0.4\nwait 0.1\nup 0\nwait 4", before.x - 2, before.y + 1);
        // The finger was lifted 4 s ago, so this also shows that a frozen soldier hangs in the
        // air.
        EXPECT_TRUE(Near(Middle(rig), before + Vec3(-2, 1, 0), 0.05f));
        EXPECT_TRUE(Near(rig.Limb("Head").Position() - Middle(rig), headOffset, 0.01f));
        EXPECT_LT(rig.WorstGap(), 0.03f);

        Do("press Freeze\nwait 1");
        EXPECT_LT(Middle(rig).y, 1.1f);
        ASSERT_TRUE(RunUntil([&] { return rig.Stands(); }, 8));
        Seconds(0.5);
        EXPECT_NEAR(Middle(rig).x, before.x - 2, 1.2f);
        EXPECT_EQ(FacingOf(rig.Limb("Body").Rotation()), -1.0f);
        if (gun != nullptr) EXPECT_TRUE(Near(gun->GetTransform().Right(), -kRight, 0.05f));
    }
}

TEST_F(SoldierPlayTest, ComesBackUpWhenThawedInsideTheFloor) {
    const Rig rig = Place(0);
    Select(rig);
    Do("press Freeze");
    Grab(rig.Limb("Head").WorldCenterOfMass());
    // While frozen he can be pulled into the floor. The second press thaws him there, and within a
    // second his middle must be above it again.
    Do("move 0 0 -2.4 0.5\nup 0\npress Freeze\nwait 1");
    EXPECT_GT(Middle(rig).y, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return rig.Stands(); }, 8));
}

TEST_F(SoldierPlayTest, FlipsWhileStandingLyingOrRising) {
    const Rig rig = Place(0);
    Select(rig);
    Do("press Flip\nwait 0.5");
    EXPECT_TRUE(rig.Stands() && FacingOf(rig.Limb("Head").Rotation()) < 0);

    Grab(rig.Limb("Head").WorldCenterOfMass());
    Do("move 0 1.5 0.3 0.6\nup 0\nwait 1\npress Flip");
    ASSERT_TRUE(RunUntil([&] { return rig.Is(State::GetUp); }, 5));
    EXPECT_GT(FacingOf(rig.Limb("Head").Rotation()), 0);
    // The first flip turned him left, the one on the ground right again, and this third one comes
    // while he rises. Freezing and thawing halfway must not lose it.
    Do("wait 0.4\npress Flip\nwait 0.2\npress Freeze\nwait 0.2\npress Freeze\nwait 2");
    EXPECT_TRUE(rig.Stands() && FacingOf(rig.Limb("Head").Rotation()) < 0);
    EXPECT_NEAR(rig.puppet.TargetRoot().Position().y, 0.0f, 0.02f);
    EXPECT_EQ(HealthLost(rig), 0.0f);
}

TEST_F(SoldierPlayTest, EveryWeaponSitsInTheGripAndHurtsOnlyTheOther) {
    const std::pair<std::string, float> cases[] = {{"", 0.95f},    {"mallet", 1.2f}, {"pistol", 3}, {"rifle", 3},
                                                   {"shotgun", 3}, {"minigun", 3},   {"laser", 3},  {"rpg", 8}};
    for (const auto& [weapon, distance] : cases) {
        SCOPED_TRACE(weapon);
        Play("press ClearSpace\nwait 0.3");
        const Rig attacker = Place(-4);
        const Rig victim = Place(-4 + distance);
        if (!weapon.empty()) {
            const Vec3 grip = Arm(attacker, weapon).PivotPoint().Position();
            // The weapon's pivot has to sit at a fixed point of the right forearm, 0.26 down its
            // own axis.
            EXPECT_TRUE(Near(grip, attacker.Limb("ForearmR").GetTransform().TransformPoint({0, -0.26f, 0}), 0.01f));
        }
        Select(attacker);
        Do("press ToggleActivate");
        // A limb shot off takes its loss out of HealthLost, so fewer than 12 muscles count as a
        // hit too.
        EXPECT_TRUE(RunUntil([&] { return HealthLost(victim) > 0.05f || victim.puppet.Muscles().size() < 12; }, 4));
        Do("press ToggleActivate\nwait 0.5");
        EXPECT_EQ(HealthLost(attacker), 0.0f);
        EXPECT_TRUE(attacker.Stands());
    }
}

TEST_F(SoldierPlayTest, FiresAtTheGunsRateAlsoWhenFrozenAndNeverWhenDead) {
    const Rig rig = Place(-3);
    int shots = 0;
    auto& gun = Arm(rig, "pistol").RequireComponent<GunBase>();
    gun.GunShotEvent.Add(&rig.root, [&] { ++shots; });
    // Runs the script, lets 0.1 s pass so that shots from the change itself don't count, then
    // counts for 6.3 intervals of RateOfUse. That holds 6 shots with some slack, or one more or
    // less depending on where the window starts.
    const auto shotsIn = [&](const char* script) {
        Play(script);
        Seconds(0.1);
        shots = 0;
        Seconds(6.3f * gun.WeaponData()->RateOfUse());
        return shots;
    };
    EXPECT_NEAR(shotsIn("press ToggleActivate"), 6, 1);
    EXPECT_NEAR(shotsIn("press Freeze"), 6, 1);
    // This toggle switches the firing off while he is frozen, the next one switches it on again,
    // and the Freeze after that thaws him.
    EXPECT_EQ(shotsIn("press ToggleActivate"), 0);
    EXPECT_NEAR(shotsIn("press ToggleActivate"), 6, 1);
    EXPECT_NEAR(shotsIn("press Freeze"), 6, 1);
    Sever(rig, "Head");
    EXPECT_EQ(shotsIn("wait 0.4"), 0);
}

TEST_F(SoldierPlayTest, AnActivatedBomberBlowsItselfUp) {
    const Rig rig = Place(0);
    Arm(rig, "bomber");
    Do("press ToggleActivate");
    EXPECT_TRUE(RunUntil([&] { return IsDead(rig); }, 2));
    Seconds(4.5);
    // The names of loose parts are searched too, because limbs blown off are no longer part of a
    // soldier.
    EXPECT_TRUE(Soldiers().empty() && FindAll("Head").empty() && FindAll("FootL").empty());
}

TEST_F(SoldierPlayTest, OutlivesItsGunArmAndOneLegButNotBoth) {
    const Rig rig = Place(0);
    // A Ref turns false once its object is destroyed, which is how the test sees that the gun has
    // vanished.
    const Ref<GameObject> gun = Arm(rig, "rifle").GetGameObject();
    Sever(rig, "ForearmR");
    Sever(rig, "ShinL");
    Seconds(3.5);
    EXPECT_FALSE(gun);
    EXPECT_TRUE(rig.Stands());
    Sever(rig, "FootR");
    Seconds(2);
    EXPECT_TRUE(IsDead(rig) && Middle(rig).y < 0.6f);
}

TEST_F(SoldierPlayTest, ItsRootGoesWhereItGoes) {
    const Rig rig = Place(-2);
    const Transform& root = rig.root.GetTransform();
    Grab(Middle(rig));
    Play("move 0 2 3.5 0.6\nwait 1");
    EXPECT_NEAR(root.Position().x, 2.0f, 0.5f);
    EXPECT_GT(root.Position().y, 1.5f);

    Play("up 0\nwait 1");
    ASSERT_TRUE(RunUntil([&] { return rig.Stands(); }, 10));
    // Once he stands, the root must be below the body at floor height, not where the finger let
    // go.
    EXPECT_NEAR(root.Position().x, rig.Limb("Body").Position().x, 0.1f);
    EXPECT_NEAR(root.Position().y, 0.0f, 0.05f);
}

TEST_F(SoldierPlayTest, ASeveredLimbIsDraggedWithoutItsSoldier) {
    const Rig rig = Place(0);
    const Rigidbody& forearm = rig.Limb("ForearmL");
    Sever(rig, "ArmL");
    Seconds(1);
    Grab(Middle(rig));
    // Takes the soldier 3 units to the left first, so that the next grab at the forearm can't
    // catch him instead.
    Play("move 0 -3 1.2 0.5\nup 0");
    ASSERT_TRUE(RunUntil([&] { return rig.Stands(); }, 10));

    Grab(forearm.WorldCenterOfMass());
    Play("move 0 3 3 0.5\nwait 1");
    EXPECT_LT(glm::distance(XY(forearm.WorldCenterOfMass()), Vec2(3, 3)), 0.6f);
    EXPECT_TRUE(rig.Stands());
}

TEST_F(SoldierPlayTest, APileOfTwentyComesToRest) {
    // One pick serves the whole series of taps, which cycle through x = 0, 0.25 and 0.5 and stop
    // at 20 soldiers or after 120 tries.
    Do("pick soldier");
    // A tap fails while the last soldier still falls through the spot, and how often that happens is chance.
    for (int i = 0; i < 120 && Soldiers().size() < 20; ++i) Do("tap {} 3.7\nwait 0.55", 0.25f * (i % 3));
    ASSERT_EQ(Soldiers().size(), 20U);

    const auto isAtRest = [](GameObject* soldier) { return RigOf(*soldier).TopSpeed() < 0.25f; };
    // Holds the last moment at which a soldier still moved at 0.25 or faster. A single twitch
    // restarts the count, so the pile needs more than 4 calm seconds in a row within the 20
    // allowed.
    float calmSince = Time::Now();
    EXPECT_TRUE(RunUntil(
        [&] {
            if (!std::ranges::all_of(Soldiers(), isAtRest)) calmSince = Time::Now();
            return Time::Now() - calmSince > 4;
        },
        20));
    for (GameObject* soldier : Soldiers()) EXPECT_LT(RigOf(*soldier).WorstGap(), 0.03f);
}

}  // namespace
}  // namespace game
