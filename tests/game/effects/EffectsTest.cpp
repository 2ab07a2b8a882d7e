/*
 * Covers the life of particle effects, from the content tables through spawning to removal, and
 * the shared container for debris. ParticlesManager gets its table from the shipped content or
 * from small test content added on the spot. Several tests hold a Ref to an object and let frames
 * pass, because the Ref turning false is the proof that the object is gone.
 */
#include <set>

#include "game/effects/DestructionContainer.h"
#include "game/effects/ParticleHelpers.h"
#include "game/effects/ParticlesManager.h"
#include "game/effects/RandomParticleConfiguration.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing_support::Near;

class EffectsTest : public testing_support::EngineTest {
protected:
    const ProjectParticlesConfiguration& _table =
        ShippedContent().Get<ProjectParticlesConfiguration>("config/particles");
    ParticlesManager _manager{_table};
};

TEST_F(EffectsTest, EachWayOfSpawningPlacesTheEffect) {
    // The template has its own offset and turn, so the checks can tell whether a spawn call keeps,
    // replaces or combines them.
    AddContent("test/offset_effect", R"({"base": "effects/dust", "position": [0, 1], "rotation": 30})");
    AddContent(
        "test/offset_table",
        R"({"type": "ProjectParticlesConfiguration", "particles": [{"name": "fx", "particle": "test/offset_effect"}]})");
    ParticlesManager manager(ShippedContent().Get<ProjectParticlesConfiguration>("test/offset_table"));
    Transform& limb = Build(R"({"name": "Limb", "position": [5, 0], "rotation": 90})").GetTransform();
    const auto expect = [](const ParticleSystem& effect, const std::string& parent, Vec3 position, float angle) {
        EXPECT_EQ(effect.GetGameObject().Path(), parent + "offset_effect");
        EXPECT_TRUE(Near(effect.GetTransform().Position(), position));
        EXPECT_NEAR(effect.GetTransform().EulerAngles().z, angle, 0.01f);
    };
    const Quat turned = FromEuler({0, 0, 45});
    // A position alone replaces the template's offset but keeps its 30 degrees; a given rotation
    // replaces those too.
    expect(manager.SpawnParticles("fx", Vec3(1, 2, 0)), "ParticlesContainer/", {1, 2, 0}, 30);
    expect(manager.SpawnParticles("fx", {1, 2, 0}, turned), "ParticlesContainer/", {1, 2, 0}, 45);
    // Position and rotation stay world values even under a parent: the limb at (5, 0), turned by
    // 90 degrees, shifts nothing.
    expect(manager.SpawnParticles("fx", {1, 2, 0}, turned, limb), "Limb/", {1, 2, 0}, 45);
    // With just a parent the template's own values are local to it. The offset (0, 1) turned by 90
    // degrees is (-1, 0), which from (5, 0) gives (4, 0), and 90 + 30 gives 120 degrees.
    expect(manager.SpawnParticles("fx", limb), "Limb/", {4, 0, 0}, 120);

    // Once the container is gone, spawning must still work, and the effect then has no parent,
    // hence the empty path prefix.
    for (GameObject* container : FindAll("ParticlesContainer")) Destroy(*container);
    Frames();
    expect(manager.SpawnParticles("fx", Vec3(1, 2, 0)), "", {1, 2, 0}, 30);
    EXPECT_THROW(manager.SpawnParticles("nothing", Vec3()), std::out_of_range);
}

TEST_F(EffectsTest, EveryShippedEffectShowsSomethingAndIsClearedAway) {
    for (const auto& [name, source] : _table.ParticlesDictionary()) {
        // Held as a Ref because the effect is destroyed while the loop still looks at it.
        const Ref<ParticleSystem> effect = _manager.SpawnParticles(name, Vec3());
        Frames(2);
        EXPECT_FALSE(effect->Particles().empty()) << name;
        ASSERT_TRUE(RunUntil([&] { return !effect->IsAlive(); }, 10)) << name;
        Frames();
        EXPECT_FALSE(effect) << name;
    }
    EXPECT_EQ(_manager.ActiveCount(), 0U);

    const auto& bloods = ShippedContent().Get<RandomParticleConfiguration>("config/random_blood");
    std::set<std::string> drawn;
    // If the three names are equally likely, 50 draws leave one out about once in 200 million
    // runs.
    for (int i = 0; i < 50; ++i) drawn.insert(bloods.GetRandomParticleName());
    EXPECT_EQ(drawn.size(), 3U);
    for (const std::string& name : drawn) EXPECT_TRUE(_table.ParticlesDictionary().contains(name)) << name;
}

TEST_F(EffectsTest, AnEffectThatGoesWithItsParentIsForgotten) {
    GameObject& limb = Scene::Create("Limb");
    // One effect hangs on the limb and one does not. Destroying the limb must lower the count to
    // 1, not leave the lost effect counted.
    _manager.SpawnParticles("vesko_blood", limb.GetTransform());
    _manager.SpawnParticles("vesko_blood", Vec3());
    Destroy(limb);
    Frames(2);
    EXPECT_EQ(_manager.ActiveCount(), 1U);
}

TEST_F(EffectsTest, AnIdListedTwiceIsRefusedAtStart) {
    EXPECT_THROW(
        AddContent("test/double_table",
                   R"({"base": "config/particles", "particles+": [{"name": "dust", "particle": "effects/sparks"}]})"),
        ContentError);
}

TEST_F(EffectsTest, AnEffectThatTheTableLacksIsRefusedAtStart) {
    try {
        // "dust" is in the table and "gore" is not, so the error must point to index 1, counted
        // from zero.
        AddContent("test/lost_blood", R"({"type": "RandomParticleConfiguration", "particlesNames": ["dust", "gore"]})");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(),
                     "test/lost_blood: particlesNames[1]: there is no effect \"gore\" in the particles table");
    }
}

TEST_F(EffectsTest, ContentSwitchesTheSpaceAndReactsToTheEnd) {
    const Ref<GameObject> effect = Build(R"({"position": [2, 0], "components": {
        "ParticleSystem": {"simulationSpace": "Local", "emission": {"burst": 1}}, "ParticleHelpers": {},
        "ParticleEvents": {"onStopped": [{"target": ".", "call": "ParticleEvents.DeleteObject", "args": ["."]}]}}})");
    Frames();
    effect->GetTransform().SetPosition({3, 0, 0});
    // The order of moves matters. In local space the particle follows the effect from 2 to 3;
    // after the switch to world space it stays at 3 while the effect goes on to 9.
    effect->GetComponent<ParticleHelpers>()->SetSimulationSpaceWorld(true);
    effect->GetTransform().SetPosition({9, 0, 0});
    Seconds(0.9);
    EXPECT_TRUE(Near(effect->GetComponent<ParticleSystem>()->Particles().at(0).position, {3, 0}));
    // At 0.9 seconds the particle still lives; by 1.1 the effect has stopped and its onStopped
    // event has deleted the object.
    Seconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, DebrisSharesOneContainerUntilItIsThrownAway) {
    Log::SetLevel(LogLevel::Debug);
    // Disposing before there is a container must be harmless and log nothing.
    DestructionContainer::DisposeContainer();
    EXPECT_FALSE(Logged("trying to destroy"));

    const Ref<GameObject> piece = Scene::Create("Piece", &DestructionContainer::Container().GetGameObject());
    EXPECT_EQ(piece->GetTransform().Parent(), &DestructionContainer::Container());
    DestructionContainer::DisposeContainer();
    // Asked for before a frame has passed, so the old container may still be around. The Ref must
    // hold a new one: had it been given the old one, it would be empty after Frames, as the piece
    // is.
    const Ref<Transform> fresh = DestructionContainer::Container();
    Frames();
    EXPECT_TRUE(Logged("trying to destroyDestructionContainer"));
    EXPECT_FALSE(piece);
    EXPECT_EQ(fresh->GetGameObject().Name(), "DestructionContainer");
}

}  // namespace
}  // namespace game
