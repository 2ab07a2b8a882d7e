/*
 * Checks what objects do in answer to death, collisions and triggers. The reactions are set up in
 * JSON, partly as lists of a target and a call, and the tests bring them about by killing a health
 * or by letting bodies meet. What follows is then read from the scene: new pieces, their motion
 * and mass, or an object that is gone. Delays are tested by looking shortly before and shortly
 * after the moment they should end.
 */
#include <string>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing_support::Near;
using ReactionsTest = testing_support::EngineTest;

TEST_F(ReactionsTest, PiecesTakeOverTheMotionOfWhatBrokeAndVanishAfterTenSeconds) {
    // The 3D piece is stored inactive with its body at the root, and the 2D one has its body on a
    // child. The motion must reach both layouts.
    AddContent("test/shard_3d", R"({"active": false, "components": {"Rigidbody": {}}})");
    AddContent("test/shard_2d", R"({"children": {"Shard": {"components": {"Rigidbody2D": {}}}}})");
    GameObject& in3D = Build(R"({"position": [1, 2], "components": {"Rigidbody": {}, "Health": {},
        "DestructibleObject": {"parts": "test/shard_3d"}}})");
    GameObject& in2D = Build(R"({"components": {"Rigidbody2D": {}, "Health": {},
        "DestructibleObject": {"is2D": true, "parts": "test/shard_2d"}}})");
    // Set right before the kill with no step between, so gravity has not yet changed the
    // velocities that the pieces should take over.
    in3D.RequireComponent<Rigidbody>().SetVelocity({5.0f, 0.0f, 0.0f});
    in3D.RequireComponent<Rigidbody>().SetAngularVelocity({0.0f, 0.0f, 2.0f});
    in2D.RequireComponent<Rigidbody2D>().SetVelocity({0.0f, 3.0f});

    in3D.RequireComponent<Health>().Kill(DamageType::Regular);
    in2D.RequireComponent<Health>().Kill(DamageType::Regular);

    const auto& shard = Find("shard_3d").RequireComponent<Rigidbody>();
    EXPECT_TRUE(Near(shard.Position(), {1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(shard.Velocity(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(shard.AngularVelocity(), {0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(Near(Find("Shard").RequireComponent<Rigidbody2D>().Velocity(), {0.0f, 3.0f}));
    Seconds(9.9);
    // The pieces of both objects gather in one container. They are still there at 9.9 s and gone
    // at 10.1 s.
    EXPECT_EQ(Find("DestructionContainer").Children().size(), 2U);
    Seconds(0.2);
    EXPECT_TRUE(Find("DestructionContainer").Children().empty());
}

TEST_F(ReactionsTest, ADyingAnimalDropsAnObjectAndFallsIntoPartsThatShareItsMass) {
    AddContent("test/egg", R"({"rotation": 30})");
    const Ref<GameObject> animal = Build(R"({"position": [3, 0], "rotation": 45, "components": {
        "Rigidbody": {"mass": 3, "isKinematic": true},
        "VeskoPlayHealth": {"destroyOnDeath": false},
        "SpawnObjectOnDeath": {"health": ".", "objectToSpawn": "test/egg"},
        "ExplodePartsOnDeathNonRagdoll": {"originalRigidbody": ".", "partsToDetach": ["Head", "Tail"],
            "onPartsDetach": [{"target": "Face", "call": "GameObject.SetActive", "args": [false]}]}},
        "children": {"Head": {}, "Tail": {}, "Face": {}}})");
    Frames();

    animal->RequireComponent<VeskoPlayHealth>().Kill(DamageType::Regular);

    EXPECT_TRUE(Near(Find("egg").GetTransform().Position(), {3.0f, 0.0f, 0.0f}));
    // The egg's content is turned by 30 degrees and the animal by 45, yet the egg appears with no
    // turn at all. Only the position is taken from the animal.
    EXPECT_TRUE(Near(Find("egg").GetTransform().Right(), kRight));
    EXPECT_FALSE(Find("Face").IsActive());
    // Head and Tail have no Rigidbody in the data and gain one at death. With the animal's own
    // that makes three, and its mass of 3 is split into 1 each.
    ASSERT_EQ(animal->GetComponentsInChildren<Rigidbody>().size(), 3U);
    for (const Rigidbody* body : animal->GetComponentsInChildren<Rigidbody>()) {
        EXPECT_EQ(body->Mass(), 1.0f);
        EXPECT_FALSE(body->IsKinematic());
    }
    Seconds(4.9);
    // destroyOnDeath is off, so the health is not what removes the animal. It disappears between
    // 4.9 s and 5.1 s after death.
    EXPECT_TRUE(animal);
    Seconds(0.2);
    EXPECT_FALSE(animal);
}

TEST_F(ReactionsTest, ACollisionActsOnlyOnABodyThatBroughtEnoughEnergyItself) {
    const auto box = [](float x, float y, float speed, const std::string& threshold) {
        GameObject& object = Build(R"({"components": {"Rigidbody": {"mass": 2, "gravityScale": 0}, "BoxCollider": {},
            "ActionOnCollision": {"rb": ".", "action": [{"target": ".", "call": "GameObject.Destroy"}],
                                  "activationForce": )" +
                                       threshold + "}}}",
                                   {.position = Vec3(x, y, 0.0f)});
        object.RequireComponent<Rigidbody>().SetVelocity(kRight * speed);
        return Ref<GameObject>(object);
    };
    // Mass 2 at speed 3 carries 0.5 * 2 * 9 = 9 of energy, which is above 8.9, so the action runs.
    const auto over = box(0.0f, 0.0f, 3.0f, "8.9");
    // It is hit by all that energy but was at rest and brought none, so even a threshold of 3 is
    // not reached.
    const auto struck = box(1.5f, 0.0f, 0.0f, "3");
    // An energy of 9 against a threshold of 9 does nothing: it has to be exceeded. The pair is
    // placed 5 higher to keep clear of the first.
    const auto level = box(0.0f, 5.0f, 3.0f, "9");
    box(1.5f, 5.0f, 0.0f, "3");

    Steps(20);

    EXPECT_FALSE(over);
    EXPECT_TRUE(struck);
    EXPECT_TRUE(level);
}

TEST_F(ReactionsTest, IgnoredCollidersPassThroughEachOtherButStillSetOffATrigger) {
    Build(R"({"components": {"CollisionIgnorer3D": {"collidersToIgnoreEachother": ["Shelf", "Faller"]}}, "children": {
        "Faller": {"position": [0, 1.5], "components": {"BoxCollider": {}, "Rigidbody": {}}},
        "Shelf": {"components": {"BoxCollider": {}}},
        "Pit": {"position": [0, -3], "components": {"BoxCollider": {"isTrigger": true},
            "ActionOnTrigger": {"action": [{"target": "../Faller", "call": "GameObject.Destroy"}]}}}}})");

    // The faller reaches the pit about 0.85 s into its fall, but only through the shelf. Were the
    // two to collide, it would come to rest there and the wait would run out.
    EXPECT_TRUE(RunUntil([] { return FindAll("Faller").empty(); }, 2.0));
}

}  // namespace
}  // namespace game
