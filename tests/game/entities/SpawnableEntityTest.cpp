/*
 * Checks how a spawned entity leaves ghost mode: released where it fits or when forced, refused
 * where something is in the way. Ghost() builds an entity from JSON, switches it to ghost mode and
 * records what EntityReleasedEvent reports in _outcomes. The tests then run physics steps and
 * compare that record, because the fit check gives its answer during the steps and not inside
 * Ghost(). The last test uses the same helper for collision layers that are excluded for a limited
 * time.
 */
#include <vector>

#include "engine/render/Renderer.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/ExcludeLayersFromEntity.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class SpawnableEntityTest : public testing_support::EngineTest {
protected:
    SpawnableEntity& Ghost(const std::string& json, const SpawnOptions& options = {}) {
        auto& entity = Build(json).RequireComponent<SpawnableEntity>();
        entity.Init({}, options);
        entity.SetGhostMode(true);
        // A test may make several ghosts in turn. Clearing here means the record holds nothing
        // from before the newest one was set up.
        _outcomes.clear();
        entity.EntityReleasedEvent.Add(&entity, [this](bool released) { _outcomes.push_back(released); });
        return entity;
    }

    static constexpr const char* kCrate = R"({"base": "props/crate", "components": {"EntityColorChanger": null}})";
    std::vector<bool> _outcomes;
};

TEST_F(SpawnableEntityTest, AGhostIsReleasedWhereItFitsOrIsForcedAndIsRefusedElsewhere) {
    const SpawnableEntity& first = Ghost(kCrate, {.flipOnSpawn = true});
    EXPECT_FALSE(first.GetRenderer()->IsEnabled());
    EXPECT_TRUE(first.GetRB()->IsKinematic());
    Steps();
    EXPECT_EQ(_outcomes, std::vector{true});
    EXPECT_TRUE(first.GetRenderer()->IsEnabled());
    EXPECT_FALSE(first.GetRB()->IsKinematic() || first.GetCollider().IsTrigger());
    EXPECT_TRUE(first.IsFlipped());

    // The first crate was released at this same spot and still stands there, so the second has no
    // room. The Ref reads as false afterwards because a refused entity is destroyed.
    const Ref<SpawnableEntity> second = Ghost(kCrate);
    Steps();
    EXPECT_EQ(_outcomes, std::vector{false});
    EXPECT_FALSE(second);

    // The first crate is still in the way here, so only ForceFit explains the release.
    Ghost(kCrate).ForceFit();
    Steps();
    EXPECT_EQ(_outcomes, std::vector{true});
}

TEST_F(SpawnableEntityTest, AnEntityThatIsGoneBeforeItsFitCheckIsNotReleased) {
    Ghost(kCrate).DespawnTeamLimit();
    Steps();
    EXPECT_EQ(_outcomes, std::vector{false});

    // Destroying the object outright raises no event at all, unlike DespawnTeamLimit above, which
    // reports one refusal.
    Destroy(Ghost(kCrate).GetGameObject());
    Steps();
    EXPECT_TRUE(_outcomes.empty());
}

TEST_F(SpawnableEntityTest, TheOverlapOfALimbCountsThroughItsChecker) {
    Build(R"({"position": [3, 0], "components": {"BoxCollider": {}}})");
    // The obstacle and the limb share the place [3, 0], while the entity itself stands at the
    // origin without a collider. The refusal can therefore come only from the limb.
    Ghost(R"({"components": {"SpawnableEntity": {"colliders": ["Limb"]}}, "children": {"Limb": {"position": [3, 0],
        "components": {"Rigidbody": {}, "BoxCollider": {}, "EntityOverlapChecker": {"spawnableEntity": ".."}}}}})");
    Steps();
    EXPECT_EQ(_outcomes, std::vector{false});
}

TEST_F(SpawnableEntityTest, AKinematicMainBodyAndAnInvincibleSpawnOutlastTheRelease) {
    const SpawnableEntity& entity = Ghost(R"({"components": {"SpawnableEntity": {"collider": "."},
        "Rigidbody": {"isKinematic": true}, "BoxCollider": {}},
        "children": {"Unlisted": {"position": [3, 0], "components": {"BoxCollider": {}}}}})",
                                          {.spawnInvincible = true});
    Steps();
    EXPECT_TRUE(entity.GetRB()->IsKinematic());
    EXPECT_FALSE(entity.GetCollider().IsTrigger());
    // The data does not make this child's collider a trigger, nor does SpawnableEntity name it. It
    // is still a trigger after the release, unlike the main collider.
    EXPECT_TRUE(Find("Unlisted").RequireComponent<Collider>().IsTrigger());
}

TEST_F(SpawnableEntityTest, ASecondTimedExclusionExtendsTheFirstAndOtherExclusionsStay) {
    const SpawnableEntity& entity = Ghost(R"({"components": {"SpawnableEntity": {"collider": "."},
        "BoxCollider": {"excludedLayers": "Debris"},
        "ExcludeLayersFromEntity": {"entity": ".", "layersToExclude": "Char"}}})");
    // Taken before any timed exclusion, so it holds the collider's own layers, which must survive.
    const LayerMask own = entity.GetCollider().ExcludedLayers();
    auto& exclusion = entity.RequireComponent<ExcludeLayersFromEntity>();

    exclusion.ExcludeForSeconds(1.0f);
    Seconds(0.5);
    // Called at 0.5 s, this moves the end from 1.0 s to 1.5 s. The check at 1.4 s still finds the
    // layer excluded and the one at 1.6 s does not.
    exclusion.ExcludeForSeconds(1.0f);
    Seconds(0.9);
    EXPECT_EQ(entity.GetCollider().ExcludedLayers(), own | *Scene::Layers().FindMask("Char"));
    Seconds(0.2);
    EXPECT_EQ(entity.GetCollider().ExcludedLayers(), own);
}

}  // namespace
}  // namespace game
