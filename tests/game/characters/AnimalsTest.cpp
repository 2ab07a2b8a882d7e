/*
 * Spawns animals from the shipped content on the fixture's floor, sends them the same events that
 * a player's actions would raise, and lets simulated seconds pass before looking at speed, state
 * or remains. The octopus tests follow its state machine by the id of the active state and need a
 * prey nearby, placed before activation. The last test takes each species through righting itself,
 * freezing, wounds, death and removal, in that order.
 */
#include "engine/physics3d/BoxCollider.h"
#include "game/characters/CreatureTest.h"
#include "game/characters/animals/AnimalHealth.h"
#include "game/characters/animals/ChickenController.h"
#include "game/characters/animals/octopus/OctopusController.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {
namespace {

class AnimalsTest : public CreatureTest {
protected:
    /// A post that counts as an entity.
    GameObject& Prey(float x) {
        // Half of the box's height is 0.3, so a centre at 0.31 leaves its underside 0.01 above the
        // floor.
        return Build(R"({"components": {"SpawnableEntity": {}, "BoxCollider": {"size": [0.2, 0.6, 1]}}})",
                     {.position = Vec3(x, 0.31f, 0.0f)});
    }

    static std::string_view StateOf(const GameObject& octopus) {
        return octopus.RequireComponent<OctopusController>().MyStateMachine().ActiveStateId();
    }
};

TEST_F(AnimalsTest, AChickenPushesItselfOnlyOnTheGroundAndBelowItsTopSpeed) {
    GameObject& chicken = Spawn("characters/chicken", {0.0f, 2.0f});
    auto& body = chicken.RequireComponent<Rigidbody>();
    // Activated while it is still falling from y = 2. The sideways speed must be exactly zero,
    // which shows that nothing pushes the chicken before it has ground under it.
    Actions(chicken).ToggleActivateEvent();
    Seconds(0.4);
    EXPECT_FALSE(chicken.RequireComponent<ChickenController>().IsGrounded());
    EXPECT_EQ(body.Velocity().x, 0.0f);

    Seconds(3.0);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 0.25f);
    Actions(chicken).FlipEvent();
    Seconds(2.0);
    EXPECT_NEAR(body.Velocity().x, -1.0f, 0.25f);
    EXPECT_LT(Tilt(chicken), 5.0f);
    Actions(chicken).ToggleActivateEvent();
    Seconds(1.0);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 0.01f);
}

TEST_F(AnimalsTest, AChickenStillWalksWithAWeaponThatCannotBeActivated) {
    GameObject& chicken = Spawn("characters/chicken");
    chicken.RequireComponent<HeldWeaponManager>().EquipWeapon(
        Spawn("weapons/mallet", {3.0f, 2.0f}).RequireComponent<WeaponBase>());
    Actions(chicken).ToggleActivateEvent();
    Seconds(1.0);
    // The mallet takes no activation, so the toggle has to reach the chicken itself; the walk
    // checked below proves that it did.
    EXPECT_TRUE(Actions(chicken).IsActivateToggled());
    EXPECT_GT(chicken.GetTransform().Position().x, 0.5f);
}

TEST_F(AnimalsTest, AnOctopusJumpsAfterFourSecondsOnTheGroundWhicheverWayItFaces) {
    for (const float side : {1.0f, -1.0f}) {
        // The two octopuses stand 40 apart, so the one left over from the first pass is out of the
        // second one's way. Each has its prey 3 ahead of it.
        GameObject& octopus = Spawn("characters/octopus", {20.0f * side, 0.02f});
        // An octopus faces right when spawned, so the one on the left side is turned before its
        // prey is placed and before it is activated.
        if (side < 0.0f) Actions(octopus).FlipEvent();
        Prey(23.0f * side);
        EXPECT_EQ(StateOf(octopus), "Idle");
        Actions(octopus).ToggleActivateEvent();
        // The checks at 3.9 and 4.1 seconds enclose the four seconds that it waits on the ground.
        Seconds(3.9);
        EXPECT_EQ(StateOf(octopus), "Move");
        Seconds(0.2);
        EXPECT_EQ(StateOf(octopus), "Jump");

        const auto& body = octopus.RequireComponent<Rigidbody>();
        ASSERT_TRUE(RunUntil([&] { return body.Position().y > 0.5f; }, 1.0));
        EXPECT_GT(body.Velocity().x * side, 2.0f);
        EXPECT_TRUE(RunUntil([&] { return StateOf(octopus) == "Land"; }, 2.0));
        EXPECT_TRUE(RunUntil([&] { return StateOf(octopus) == "Move"; }, 1.0));
        // Five seconds exceed the wait of four, so staying in Move is due to the prey behind it
        // and not to the wait.
        Seconds(5.0);
        EXPECT_EQ(StateOf(octopus), "Move") << "its prey is behind it now";
    }
}

TEST_F(AnimalsTest, AnOctopusDeactivatedInMidJumpStaysIdleWhenItLands) {
    GameObject& octopus = Spawn("characters/octopus");
    Prey(3.0f);
    Actions(octopus).ToggleActivateEvent();
    ASSERT_TRUE(RunUntil([&] { return octopus.GetTransform().Position().y > 0.5f; }, 6.0));
    Actions(octopus).ToggleActivateEvent();
    // RunUntil returning false means that the condition never held: the state was Idle throughout
    // the 3 seconds, landing included.
    EXPECT_FALSE(RunUntil([&] { return StateOf(octopus) != "Idle"; }, 3.0));
}

TEST_F(AnimalsTest, EveryAnimalRightsItselfFreezesBleedsAndBursts) {
    for (const char* id : {"characters/chicken", "characters/octopus", "characters/trex"}) {
        SCOPED_TRACE(id);
        // Held as a Ref because the animal is destroyed before the pass ends, and the last check
        // reads that from the reference.
        const Ref<GameObject> animal =
            Release(Make(id, {.position = Vec3(0, 3, 0), .rotation = AngleAxis(140, kForward)}));
        Seconds(5.0);
        EXPECT_LT(Tilt(*animal), 2.0f);

        Actions(*animal).ToggleFreezeEvent();
        const Transform& head = animal->Find("Model")->Children().back()->GetTransform();
        // A point one unit above the head's origin shows a change of rotation as well as one of
        // position, and it must stay exactly equal while frozen.
        const Vec3 held = head.TransformPoint(kUp);
        Seconds(0.7);
        EXPECT_EQ(head.TransformPoint(kUp), held);
        Actions(*animal).ToggleFreezeEvent();

        auto& health = animal->RequireComponent<AnimalHealth>();
        const size_t effects = _particles.ActiveCount();
        health.DamageFromBullet(1.0f, {}, PassingBullet(), animal->RequireComponent<Collider>());
        health.DamageFromMelee(1e4f, animal->GetTransform(), {}, animal->RequireComponent<Collider>());
        EXPECT_EQ(_particles.ActiveCount() - effects, 3U) << "two wounds and the burst";

        Seconds(3.0);
        const std::vector<Rigidbody*> pieces = animal->GetComponentsInChildren<Rigidbody>();
        EXPECT_GE(pieces.size(), 6U);
        // Every piece has to lie between the floor and 1.6, neither sunk through the ground nor
        // flung upwards.
        for (const Rigidbody* piece : pieces) {
            EXPECT_GT(piece->WorldCenterOfMass().y, 0.0f) << piece->Name();
            EXPECT_LT(piece->WorldCenterOfMass().y, 1.6f) << piece->Name();
        }
        // Together with the 3 seconds above this makes 5.1 seconds since death, by which time the
        // whole animal must be gone.
        Seconds(2.1);
        EXPECT_FALSE(animal);
    }
}

}  // namespace
}  // namespace game
