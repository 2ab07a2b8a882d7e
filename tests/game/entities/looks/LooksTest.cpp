/*
 * Checks the visible side of entities: damage flashes, health tints, material cycling, random
 * sprites and random transformations. The colour tests spawn objects from shared content whose
 * palette turns a gradient position into a red value, then read the colours back from the
 * renderer's property block. Flashes are seen in _ColorAdd and tints in _ColorMul, so the tests
 * need no rendered picture. Spawning starts a flash of its own, which a test has to wait out
 * before it looks for another one.
 */
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/looks/EntityColorChanger.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/entities/looks/MaterialHandler.h"
#include "game/entities/looks/SpriteVariants.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing_support::Near;

// Differs from its base only in IsFlesh, which is what selects the body gradient instead of the
// construction one. It has to be registered before JSON can name it as a component.
struct FleshyEntity : SpawnableEntity {
    bool IsFlesh() const override { return true; }
};

class LooksTest : public testing_support::EngineTest {
protected:
    /// In this palette a colour's red channel tells the place in its gradient.
    static void SetUpTestSuite() {
        Register<FleshyEntity>();
        // Both health gradients run from red 0 to red 1, but the body one keeps green at full.
        // Green therefore tells which of the two was used.
        AddContent("test/palette", R"({"type": "EntityColorsSO", "grDamageAnimationTime": 0.5,
            "grDamageAnimation": [[0, "#000000"], [1, "#ff0000"]], "grOutlineAnimation": [[0, "#000000"], [1, "#ff0000"]],
            "grBodyHpState": [[0, "#00ff00"], [1, "#ffff00"]], "grConstructionHpState": [[0, "#000000"], [1, "#ff0000"]]})");
        AddContent("test/coloured", R"({"components": {"SpawnableEntity": {}, "EntityInteractionController": {},
            "Rigidbody": {"mass": 2, "gravityScale": 0}, "SphereCollider": {"radius": 0.5}, "SpriteRenderer": {},
            "VeskoPlayHealth": {}, "EntityColorChanger": {}}})");
    }

    // The extra JSON is laid over test/coloured, so a component set to null there is taken out and
    // a named one has its settings changed. Init comes after the build because it hands over the
    // palette.
    static GameObject& Spawn(const std::string& more = "", Vec3 position = {}) {
        GameObject& object =
            Build(R"({"base": "test/coloured", "components": {)" + more + "}}", {.position = position});
        object.GetComponent<SpawnableEntity>()->Init(
            {}, {.entityColors = ShippedContent().Find<EntityColorsSO>("test/palette")});
        return object;
    }

    static const MaterialPropertyBlock& BlockOf(const GameObject& object) {
        return object.GetComponent<Renderer>()->GetPropertyBlock();
    }
    // The flash gradient ends at red 1, so any lower value means the animation is still under way.
    static bool IsFlashing(const GameObject& object) { return BlockOf(object).GetColor("_ColorAdd").r < 1; }
};

TEST_F(LooksTest, FlashesWhenNewAndWhenDamagedInGameTime) {
    GameObject& crate = Spawn();
    GameObject& calm = Spawn(R"("EntityColorChanger": {"animateDamage": false})", {5, 0, 0});
    Seconds(0.25);
    // Half of the 0.5 s animation has passed, so the red is about 0.5.
    EXPECT_NEAR(BlockOf(crate).GetColor("_ColorAdd").r, 0.5f, 0.05f);
    EXPECT_FALSE(IsFlashing(calm));
    // At 0.75 s in all, the flash of the new object is over. Whatever is seen after OnCollisionF
    // would be its doing, and a value of 10 is expected to start nothing.
    Seconds(0.5);
    crate.GetComponent<EntityColorChanger>()->OnCollisionF(10);
    Frames();
    EXPECT_FALSE(IsFlashing(crate));

    crate.GetComponent<VeskoPlayHealth>()->Damage(1, DamageType::Regular);
    // With the time scale at 0 the flash cannot advance, so it still shows after a second that is
    // twice its normal length.
    Time::SetScale(0);
    Seconds(1);
    EXPECT_TRUE(IsFlashing(crate));
}

TEST_F(LooksTest, AHardImpactFlashesBothSidesUnlessTheOtherIsKinematic) {
    struct Case {
        float speed;  // along the other body's side, so that the impact does not lessen it
        bool otherIsKinematic;
        bool flashes;
        bool otherFlashes;
    };
    // With the 0.4 of downward speed, the totals are about 3.13 and 3.22, so the limit for a flash
    // lies between them. In the last row the slab is kinematic and only the ball flashes.
    for (const Case& test :
         {Case{3.1f, false, false, false}, Case{3.2f, false, true, true}, Case{3.2f, true, true, false}}) {
        Restart();
        GameObject& ball = Spawn(R"("SphereCollider": {"material": {"friction": 0}})", {0, 1.1f, 0});
        GameObject& slab =
            Spawn(R"("SphereCollider": null, "BoxCollider": {"size": [20, 1, 1], "material": {"friction": 0}})");
        // Lets the 0.5 s flash from spawning finish, otherwise it would be taken for one caused by
        // the impact.
        Seconds(1);
        slab.GetComponent<Rigidbody>()->SetKinematic(test.otherIsKinematic);
        ball.GetComponent<Rigidbody>()->SetVelocity({test.speed, -0.4f, 0});
        // The ball's underside starts 0.1 above the slab and sinks at 0.4, so they touch after
        // about 0.25 s. The look at 0.4 s falls well inside the flash that follows.
        Seconds(0.4);
        EXPECT_EQ(IsFlashing(ball), test.flashes) << test.speed;
        EXPECT_EQ(IsFlashing(slab), test.otherFlashes) << test.speed;
    }
}

TEST_F(LooksTest, TintsByTheWorseOfTheTwoHealthsAndFleshInItsOwnColours) {
    GameObject& thing = Spawn();
    GameObject& flesh = Spawn(R"("SpawnableEntity": null, "FleshyEntity": {})", {5, 0, 0});
    Frames();
    thing.GetComponent<VeskoPlayHealth>()->Damage(10, DamageType::Regular);
    thing.GetComponent<VeskoPlayHealth>()->DamageFragile(40, {});
    flesh.GetComponent<VeskoPlayHealth>()->Damage(70, DamageType::Regular);
    Frames();
    const auto tint = [](const GameObject& object) { return XY(BlockOf(object).GetVector("_ColorMul")); };
    // The main pool has lost 10 of 100 and the fragile one 40 of 100. The larger loss gives the
    // place 0.4 in the construction gradient, where green is 0.
    EXPECT_TRUE(Near(tint(thing), {0.4f, 0}));
    // A loss of 70 gives red 0.7, and green 1 shows that the body gradient was used.
    EXPECT_TRUE(Near(tint(flesh), {0.7f, 1}));
}

TEST_F(LooksTest, AMaterialHandlerCyclesOnlyItsOwnCopy) {
    GameObject& object = Build(R"({"components": {"SpriteRenderer": {},
        "MaterialHandler": {"renderer": ".", "grOutlineAnimation": [[0, "#000000"], [1, "#ff0000"]], "grOutlineAnimationTime": 0.5}}})");
    Renderer& renderer = *object.GetComponent<Renderer>();
    // Fetched before Select, so that it still points to the shared material once the renderer has
    // a copy. Changing the shared one would recolour whatever else uses it.
    const MaterialPtr original = renderer.SharedMaterial();
    object.GetComponent<MaterialHandler>()->Select();
    Seconds(0.75);
    // 0.75 s is one cycle of 0.5 s and 0.25 s more. The expected red equals those remaining
    // seconds, not the half cycle they make up.
    EXPECT_NEAR(renderer.SharedMaterial()->GetColor().r, 0.25f, 0.02f);
    EXPECT_EQ(original->GetColor(), kWhite);
    object.GetComponent<MaterialHandler>()->UnSelect();
    Frames();
    EXPECT_EQ(renderer.SharedMaterial()->GetColor(), kWhite);
}

TEST_F(LooksTest, VariantsPickAmongTheAllowedSpritesAndThenLeave) {
    const std::string three = R"("variants": ["effects/puff", "effects/ring", "effects/star"])";
    // The zero variant is the first in the list, here puff. At probability 1 it is the sole
    // result, and at the default probability it is left out in favour of the others. A list of one
    // still yields its sprite, and without a list the renderer keeps the drop it had.
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {three, {"puff", "ring", "star"}},
        {three + R"(, "isZeroVariant": true, "zeroVariantProbability": 1)", {"puff"}},
        {three + R"(, "isZeroVariant": true)", {"ring", "star"}},
        {R"("variants": ["effects/puff"], "isZeroVariant": true)", {"puff"}},
        {"", {"drop"}},
    };
    for (const auto& [settings, expected] : cases) {
        std::set<std::string> seen;
        // The pick is random, so each setting is tried 30 times. If three sprites are equally
        // likely, the chance of missing one of them is about 1 in 60,000.
        for (int i = 0; i < 30; ++i) {
            GameObject& object =
                Build(R"({"components": {"SpriteRenderer": {"sprite": "effects/drop"}, "SpriteVariants": {)" +
                      settings + "}}}");
            seen.insert(object.GetComponent<SpriteRenderer>()->GetSprite()->File().stem());
        }
        EXPECT_EQ(seen, expected) << settings;
    }
    Build(R"({"name": "Bare", "components": {"SpriteVariants": {}}})");
    Frames();
    EXPECT_TRUE(Logged(" has no sprites to pick from! WTF?"));
    EXPECT_TRUE(Logged("Bare has no SpriteRederer! WTF?!"));
    // The search covers the objects from the loop as well, so it shows that the component removes
    // itself after a successful pick and after a failed one.
    EXPECT_EQ(Scene::FindFirst<SpriteVariants>(), nullptr);
}

TEST_F(LooksTest, RandomTransformationsScaleAndAddATurnAboutZ) {
    const Transform& changed =
        Build(
            R"({"rotation": [0, 180, 10], "components": {"RandomTransformations": {"acScale": 2, "acRotationZ": 0.25}}})")
            .GetTransform();
    EXPECT_TRUE(Near(changed.LocalScale(), {2, 2, 1}));
    // A curve value of 0.25 is a quarter of a full turn, so 90 degrees are added to the 10 about Z
    // and the 180 about Y stays.
    EXPECT_TRUE(Near(changed.Right(), FromEuler({0, 180, 100}) * kRight));
}

}  // namespace
}  // namespace game
