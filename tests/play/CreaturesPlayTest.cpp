/*
 * Drives the sandbox through scripted touches and checks how creatures stand, get dragged, use
 * weapons, are hurt and die. SetUp opens the sandbox, Put places an item and hands back the new
 * object, and the tests then alternate scripted input with expectations. Limits that must hold
 * throughout a movement, not just at its end, are gathered by lambdas in the player's afterFrame
 * hook while a script runs. Creatures are held as Ref handles, which test false once the object is
 * gone. The parameterised suite at the end repeats its harm tests for four kinds of victim.
 */
#include <fmt/core.h>

#include <map>
#include <string>

#include "engine/physics3d/Joint.h"
#include "game/characters/animals/octopus/OctopusController.h"
#include "game/characters/body/BodyPart.h"
#include "game/characters/body/Organism.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/ISandboxHud.h"
#include "game/entities/spawning/PopulationManager.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/HeldWeaponManager.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class CreaturesPlayTest : public testing_support::PlayTest {
protected:
    void SetUp() override { Play("press Sandbox\nwait 0.3"); }

    /// Places an item and returns it.
    Ref<GameObject> Put(const std::string& id, float x, float y = 0.05f) {
        Play(fmt::format("pick {}\ntap {} {}\nwait 0.1", id, x, y));
        // Several objects can share a name, so the search runs from the back to return the latest
        // one listed, and it skips those that carry no SpawnableEntity. Tests that place two of
        // the same item depend on this to get the second.
        const std::vector<GameObject*> named = FindAll(id);
        const auto isEntity = [](const GameObject* object) {
            return object->GetComponent<SpawnableEntity>() != nullptr;
        };
        const auto placed = std::find_if(named.rbegin(), named.rend(), isEntity);
        // An exception ends the test at once. The ASSERT macros of GoogleTest cannot do that here,
        // because they need a function that returns void.
        if (placed == named.rend()) throw std::runtime_error(id + " was not placed");
        return *placed;
    }

    /// Selects what is at that point and presses one of its action buttons.
    void Act(const std::string& action, const Vec3& point) {
        // Only x and y of the point are used. The pause lets the selection take effect before the
        // button is pressed.
        Play(fmt::format("tap {} {}\nwait 0.2\npress {}", point.x, point.y, action));
    }

    /// Leaves a gun hanging in the air, firing to the right.
    void FireFrom(const std::string& gun, float x, float muzzleHeight) {
        // The gun is placed well above the characters and frozen there, so that it touches nothing
        // before it is lowered.
        const Ref<GameObject> weapon = Put(gun, x, 3.5f);
        Act("Freeze", weapon->GetTransform().Position());
        // Read after freezing, because the gun may have fallen a little since Put returned.
        const Vec3 held = weapon->GetTransform().Position();
        // The finger holds the gun at its position, not at its muzzle, so the whole gun is lowered
        // by the muzzle's excess height. With the muzzle at 3.6 and a wanted height of 0.45 the
        // drop is 3.15, and the finger moves straight down by that much. The final ToggleActivate
        // relies on the gun still being selected.
        const float drop = weapon->Find("Muzzle")->GetTransform().Position().y - muzzleHeight;
        Play(fmt::format("down 0 {0} {1}\nwait 0.2\nmove 0 {0} {2} 0.2\nwait 0.1\nup 0\npress ToggleActivate", held.x,
                         held.y, held.y - drop));
    }

    void Clear() { Play("press ClearSpace\nwait 0.3"); }

    static Rigidbody& Trunk(const GameObject& character) {
        return *character.RequireComponent<SpawnableEntity>().GetRB();
    }
    static VeskoPlayHealth& HealthOf(const GameObject& object) { return object.RequireComponent<VeskoPlayHealth>(); }
    static bool IsHurt(const Ref<GameObject>& victim) {
        // The handle is tested first: a victim that has been destroyed counts as hurt, and its
        // health must not be read.
        return !victim || HealthOf(*victim).CurrentHealthPercent() < 1.0f;
    }

    static const PopulationManager& PopulationOf(const GameObject& entity) {
        return *entity.RequireComponent<SpawnableEntity>().GetSandboxHud()->GetPopulationManager();
    }

    static float WidestJoint(const GameObject& character) {
        // Stays 0 for a character without joints.
        float widest = 0.0f;
        for (const Joint* joint : character.GetComponentsInChildren<Joint>()) widest = std::max(widest, joint->Gap());
        return widest;
    }

    // Looks at every body in the character, where Trunk alone would miss a limb that is still
    // swinging.
    static float FastestBody(const GameObject& character) {
        float fastest = 0.0f;
        for (const Rigidbody* body : character.GetComponentsInChildren<Rigidbody>()) {
            fastest = std::max(fastest, glm::length(body->Velocity()));
        }
        return fastest;
    }
};

TEST_F(CreaturesPlayTest, EachStandsUnhurtAndStillForThirtySeconds) {
    // The start heights differ, so some characters have to survive a short drop as well as stand.
    const struct {
        const char* id;
        float x;
        float y;
    } places[] = {{"human", -6.0f, 0.05f},
                  {"human", -4.0f, 1.2f},
                  {"chicken", -2.0f, 0.3f},
                  {"octopus", 0.0f, 0.3f},
                  {"trex", 4.0f, 0.3f}};
    std::vector<Ref<GameObject>> characters;
    for (const auto& place : places) characters.push_back(Put(place.id, place.x, place.y));

    // The landing is left out of the measurement: speeds are recorded only after five seconds of
    // settling.
    Play("wait 5");
    float fastestTrunk = 0.0f;
    _player->afterFrame = [&] {
        for (const auto& each : characters) fastestTrunk = std::max(fastestTrunk, glm::length(Trunk(*each).Velocity()));
    };
    Play("wait 25");
    // This is the peak over 25 seconds and all five characters, so a single twitch fails it.
    EXPECT_LT(fastestTrunk, 0.06f);

    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(places[i].id);
        const Transform& trunk = Trunk(*characters[i]).GetTransform();
        EXPECT_NEAR(trunk.Position().x, places[i].x, 0.15f);
        EXPECT_LT(Angle(trunk.Up(), kUp), 3.0f);
        EXPECT_FALSE(IsHurt(characters[i]));
        EXPECT_EQ(HealthOf(*characters[i]).CurrentFragileHealthPercent(), 1.0f);
        EXPECT_LT(WidestJoint(*characters[i]), 0.03f);
        if (const auto* organism = characters[i]->GetComponent<Organism>()) EXPECT_EQ(organism->Blood(), 5000.0f);
    }
}

TEST_F(CreaturesPlayTest, AHumanStaysOnItsSpotHoweverItIsFlipped) {
    // Pressed before placing, so the human already faces left and the first expected value is -1.
    Play("press GlobalFlip");
    const Ref<GameObject> human = Put("human", 0.0f);
    const Transform& trunk = Trunk(*human).GetTransform();
    float facing = -1.0f;
    // The expected facing alternates: -1 with no action, 1 after Flip, then -1 after a flip made
    // while frozen. The second Freeze in the last case releases the human again, so the position
    // is checked with it free to move.
    for (const char* actions : {"", "press Flip", "press Freeze\npress Flip\npress Freeze"}) {
        Play(fmt::format("tap 0 1.1\nwait 0.2\n{}\nwait 1.5", actions));
        EXPECT_NEAR(trunk.Right().x, facing, 0.01f) << actions;
        EXPECT_NEAR(trunk.Position().x, 0.0f, 0.05f) << actions;
        facing = -facing;
    }
}

TEST_F(CreaturesPlayTest, AHumanDanglesFromTheFingerAndStandsAgainWhenSetDown) {
    const Ref<GameObject> human = Put("human", 0.0f);
    const Transform& forearm = human->Find("ForearmR")->GetTransform();
    Play("wait 0.5\ndown 0 0 1.55\nwait 0.2\nmove 0 0 3.2 1\nwait 2");
    EXPECT_GT(human->Find("FootL")->GetTransform().Position().y, 1.0f);
    // The forearm points up because the body hangs below the held arm. Once the human is set down,
    // the arm must have left that pose, hence the opposite check further on.
    EXPECT_LT(Angle(forearm.Up(), kUp), 20.0f);

    // The finger comes down to 1.9 before it lets go, so this is a setting down and not a fall
    // from 3.2.
    Play("move 0 0 1.9 1\nwait 1\nup 0\nwait 3");
    EXPECT_LT(Angle(Trunk(*human).GetTransform().Up(), kUp), 5.0f);
    EXPECT_GT(Angle(forearm.Up(), kUp), 45.0f);
}

TEST_F(CreaturesPlayTest, AHumanHoldsTogetherUnderAHardDrag) {
    for (const char* grabbed : {"Head", "ForearmR", "FootL"}) {
        SCOPED_TRACE(grabbed);
        const Ref<GameObject> human = Put("human", 0.0f);
        float widest = 0.0f;
        float lowest = 1.0f;
        float deepest = 0.0f;
        // Sampled after each frame, since a joint may spring open and close again within the drag
        // and look fine at the end.
        _player->afterFrame = [&] {
            widest = std::max(widest, WidestJoint(*human));
            for (const Rigidbody* body : human->GetComponentsInChildren<Rigidbody>()) {
                lowest = std::min(lowest, body->WorldCenterOfMass().y);
                // The bodies are three-dimensional but play happens in the plane z = 0, so any
                // depth means that a body has left the plane.
                deepest = std::max(deepest, std::abs(body->Position().z));
            }
        };
        const Vec3 grip = human->Find(grabbed)->RequireComponent<Rigidbody>().WorldCenterOfMass();
        Play(fmt::format("down 0 {} {}\nwait 0.2", grip.x, grip.y));
        // If the finger missed the body, the limits below would hold without anything having been
        // pulled.
        ASSERT_TRUE(human->RequireComponent<EntityInteractionController>().IsDragging());
        // The sweep from 4 to -4 in 0.15 seconds moves the finger at about 54 units a second, and
        // the third move of each round drags it down almost to the floor.
        for (int i = 0; i < 3; ++i) Play("move 0 4 4 0.12\nmove 0 -4 3 0.15\nmove 0 3 0.05 0.15\nmove 0 -3 4 0.1");
        Play("move 0 0 1 1\nwait 1\nup 0\nwait 3");
        // The hook refers to locals of this loop pass and dereferences the human, so it must be
        // gone before Clear runs and the pass ends.
        _player->afterFrame = nullptr;

        // Joints may give up to 0.2 during the drag, but after three seconds at rest they must be
        // back within 0.03.
        EXPECT_LT(widest, 0.2f);
        EXPECT_GT(lowest, 0.0f);
        EXPECT_LT(deepest, 1e-3f);
        EXPECT_LT(WidestJoint(*human), 0.03f);
        Clear();
    }
}

TEST_F(CreaturesPlayTest, AFrozenHumanTravelsWithTheFingerAndSweepsWhatItMeets) {
    const Ref<GameObject> human = Put("human", 0.0f);
    const Ref<GameObject> crate = Put("crate", 1.3f, 0.45f);
    const Vec3 grip = Trunk(*human).WorldCenterOfMass();
    Act("Freeze", grip);
    // Taken after the freeze, so any settling before it does not count as travel.
    const Vec3 start = Trunk(*human).Position();
    float fastest = 0.0f;
    _player->afterFrame = [&] { fastest = std::max(fastest, crate->RequireComponent<Rigidbody>().Velocity().x); };
    // Two units in half a second is 4 units a second. The crate must exceed 2, which tells a real
    // blow from a slow push.
    Play(fmt::format("down 0 {} {}\nwait 0.3\nmove 0 {} {} 0.5\nwait 0.2", grip.x, grip.y, grip.x + 2, grip.y));
    _player->afterFrame = nullptr;
    Play("up 0");

    EXPECT_NEAR(Trunk(*human).Position().x - start.x, 2.0f, 0.1f);
    EXPECT_GT(fastest, 2.0f);  // struck by a moving body, not pushed out of one that was put there
}

TEST_F(CreaturesPlayTest, AHumanIsKnockedOutByACrateAndComesRound) {
    const Ref<GameObject> human = Put("human", 0.0f);
    const auto& organism = human->RequireComponent<Organism>();
    Put("crate", 0.2f, 3.2f);
    Play("wait 2");
    EXPECT_FALSE(organism.isConscious());
    EXPECT_LT(human->Find("Head")->GetTransform().Position().y, 1.0f);
    // The human must first be out cold, which is checked above; otherwise this would be true at
    // once.
    ASSERT_TRUE(RunUntil([&] { return organism.isConscious(); }, 25.0));
    // Here the result must be false: the four seconds have to pass without a second faint.
    EXPECT_FALSE(RunUntil([&] { return !organism.isConscious(); }, 4.0)) << "it must not hit its head on waking";
}

TEST_F(CreaturesPlayTest, HumanAndChickenWorkAWeaponTappedOntoThemFacingEitherWay) {
    // The height is where the weapon is tapped onto the body, and it differs because the chicken
    // is much lower.
    for (const auto& [id, height] : {std::pair{"human", 1.1f}, {"chicken", 0.35f}}) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", id, side));
            const Ref<GameObject> holder = Put(id, 0.0f);
            // Two blocks are stacked on the target side because the shot's height depends on the
            // holder. A shot from the chicken's height meets the lower block, one from the human's
            // the upper.
            const Ref<GameObject> target = Put("wood_block", 3.0f * side, 0.45f);
            const Ref<GameObject> above = Put("wood_block", 3.0f * side, 1.3f);
            const Ref<GameObject> gun = Put("pistol", 0.0f, height);
            ASSERT_EQ(holder->RequireComponent<HeldWeaponManager>().CurrentWeapon(), gun->GetComponent<WeaponBase>());
            // The gun hangs under a part of the holder, and its grip has to coincide with that
            // parent, not merely be near the body.
            EXPECT_TRUE(testing_support::Near(gun->Find("Grip")->GetTransform().Position(),
                                              gun->Parent()->GetTransform().Position(), 0.01f));

            // Holders are placed facing right, so only the left-hand target needs a flip.
            if (side < 0.0f) Act("Flip", {0.0f, height, 0.0f});
            Act("ToggleActivate", {0.0f, height, 0.0f});
            Play("wait 1.5");
            EXPECT_TRUE(IsHurt(target) || IsHurt(above));
            EXPECT_FALSE(IsHurt(holder));
            Clear();
        }

        const Ref<GameObject> bomber = Put(id, 0.0f);
        // The item is tapped onto the creature like the pistol. No tap precedes ToggleActivate, so
        // the button acts on what the placing left selected.
        Put("bomber", 0.0f, height);
        Play("press ToggleActivate\nwait 0.3");
        EXPECT_TRUE(HealthOf(*bomber).IsDead()) << id;
        Clear();
    }
}

TEST_F(CreaturesPlayTest, AHeadShotKillsAHumanWhoDropsItsGunFallsAndGivesItsPopulationBack) {
    const Ref<GameObject> human = Put("human", 0.0f);
    const Ref<GameObject> held = Put("rifle", 0.0f, 1.1f);
    // Fetched while the human still exists, since the entity is the way to reach the manager, and
    // used again after it is gone.
    const PopulationManager& population = PopulationOf(*human);
    FireFrom("pistol", -3.0f, 1.55f);
    Play("wait 0.3\npress ToggleActivate");
    // Read after the shot, when the dead body still counts. The loss of 5 checked at the end
    // therefore comes from the body's disappearance, not from its death.
    const int before = population.CurrentPopulation();
    EXPECT_TRUE(HealthOf(*human).IsDead());
    EXPECT_FALSE(held->IsWithin(*human));

    Play("wait 4");
    EXPECT_LT(Trunk(*human).Position().y, 0.45f);
    EXPECT_LT(FastestBody(*human), 0.1f);
    // The body is still there after four seconds, when its trunk is read, and must be gone by
    // about ten and a half.
    Play("wait 6.5");
    EXPECT_FALSE(human);
    EXPECT_EQ(population.CurrentPopulation(), before - 5);
}

TEST_F(CreaturesPlayTest, AHumanWhoseLegIsShotOffBleedsFaintsAndDies) {
    const Ref<GameObject> human = Put("human", 0.0f);
    const auto& organism = human->RequireComponent<Organism>();
    const auto& shin = human->Find("ShinR")->RequireComponent<BodyPart>();
    // Frozen, the human keeps its shin in the line of fire until the leg comes off.
    Act("Freeze", {0.0f, 1.1f, 0.0f});
    FireFrom("pistol", -1.5f, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return shin.IsSevered(); }, 4.0));
    // The pistol is still selected and is removed here, so further shots play no part in what
    // follows.
    Play("press Delete");
    EXPECT_FALSE(FindAll("blood_wound").empty());
    // The second Freeze releases the human, which must be able to fall for the height check below.
    Act("Freeze", {0.0f, 1.1f, 0.0f});

    // An unhurt organism holds 5000. Below 900 it has to be unconscious but still alive, and death
    // must follow within another 15 seconds.
    ASSERT_TRUE(RunUntil([&] { return organism.Blood() < 900.0f; }, 60.0));
    EXPECT_FALSE(organism.isConscious());
    EXPECT_FALSE(HealthOf(*human).IsDead());
    EXPECT_LT(Trunk(*human).Position().y, 0.45f);
    EXPECT_TRUE(RunUntil([&] { return HealthOf(*human).IsDead(); }, 15.0));
}

TEST_F(CreaturesPlayTest, APileOfTwentyHumansComesToRest) {
    std::vector<Ref<GameObject>> humans;
    for (int i = 0; i < 20; ++i) {
        // Five columns 0.9 apart, filled in turn: i = 7 gives column 2 and x = 0. The 20 humans
        // thus make four layers between -1.8 and 1.8.
        humans.push_back(Put("human", static_cast<float>(i % 5) * 0.9f - 1.8f, 3.8f));
        Play("wait 0.25");
    }
    // Each human costs 5, so 100 proves that none of the twenty was refused.
    ASSERT_EQ(PopulationOf(*humans.front()).CurrentPopulation(), 100);
    const auto isAtRest = [](const Ref<GameObject>& human) { return glm::length(Trunk(*human).Velocity()) < 0.05f; };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(humans, isAtRest); }, 20.0));
    for (const auto& human : humans) EXPECT_LT(WidestJoint(*human), 0.03f);
}

TEST_F(CreaturesPlayTest, TheOctopusLandsOnItsPrey) {
    const Ref<GameObject> octopus = Put("octopus", -3.0f);
    const Ref<GameObject> prey = Put("chicken", 1.0f);
    const StateMachine& machine = octopus->RequireComponent<OctopusController>().MyStateMachine();
    Act("ToggleActivate", {-3.0f, 0.7f, 0.0f});
    // RunUntil checks the state as play goes on, so a short landing is not missed.
    EXPECT_TRUE(RunUntil([&] { return machine.ActiveStateId() == "Land"; }, 7.0));
    Play("wait 1");
    EXPECT_TRUE(IsHurt(prey));
    EXPECT_FALSE(IsHurt(octopus));
}

/// The parameter is the victim's item id.
class CreatureHarmPlayTest : public CreaturesPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(CreatureHarmPlayTest, EveryGunHurtsIt) {
    for (const char* gun : {"pistol", "rifle", "shotgun", "minigun", "rpg", "laser"}) {
        const Ref<GameObject> victim = Put(GetParam(), 0.0f);
        // The muzzle height of 0.45 is low enough to meet the small victims as well as the tall
        // ones.
        FireFrom(gun, -3.2f, 0.45f);
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 1.5)) << gun;
        Clear();
    }
}

TEST_P(CreatureHarmPlayTest, EveryExplosiveHurtsIt) {
    for (const char* explosive : {"dynamite", "bomb", "mine", "gas_barrel", "grenade", "bomber"}) {
        const Ref<GameObject> victim = Put(GetParam(), 0.0f);
        const Ref<GameObject> charge = Put(explosive, 1.5f, 0.5f);
        // The charge drops from 0.5, and its position is read for the tap only after it has had
        // time to land.
        Play("wait 0.4");
        Act("ToggleActivate", charge->GetTransform().Position());
        EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 5.0)) << explosive;
        Clear();
    }
}

TEST_P(CreatureHarmPlayTest, TheTRexBitesItToDeathAndNeverItself) {
    const Ref<GameObject> trex = Put("trex", -2.0f);
    // Centre positions by victim, since their sizes differ: the human stands 2.1 from the
    // attacker, another trex 3.8. A new victim in the suite needs an entry here, because at throws
    // for an unknown key.
    const std::map<std::string, float> withinReach{
        {"human", 0.1f}, {"chicken", -0.4f}, {"octopus", -0.4f}, {"trex", 1.8f}};
    const Ref<GameObject> victim = Put(GetParam(), withinReach.at(GetParam()));
    Act("ToggleActivate", {-2.0f, 1.3f, 0.0f});
    EXPECT_TRUE(RunUntil([&] { return HealthOf(*victim).IsDead(); }, 30.0));
    EXPECT_FALSE(IsHurt(trex));
}

TEST_P(CreatureHarmPlayTest, ASoldiersMalletHurtsIt) {
    Put("soldier", -1.0f);
    // The victim is placed flipped, so that it faces the soldier. The second press restores the
    // setting before the mallet is placed.
    Play("press GlobalFlip");
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    const Ref<GameObject> victim = Put(GetParam(), GetParam() == std::string("trex") ? 0.5f : -0.1f);
    Play("press GlobalFlip");
    Put("mallet", -1.0f, 1.1f);
    Play("press ToggleActivate");
    EXPECT_TRUE(RunUntil([&] { return IsHurt(victim); }, 3.0));
}

// The item id becomes the end of the test name, as in EveryGunHurtsIt/trex. GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Victims, CreatureHarmPlayTest, testing::Values("human", "chicken", "octopus", "trex"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
