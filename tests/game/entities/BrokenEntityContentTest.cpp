/*
 * Feeds faulty entity, inventory and palette content to the loader and checks that each piece is
 * refused with a message naming the place of the mistake. Two small helpers derive most of the
 * content from shipped templates, the rest is written out, and one shared check goes through the
 * whole list.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/core/Prelude.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using BrokenEntityContentTest = testing_support::EngineTest;

TEST_F(BrokenEntityContentTest, AMistakeIsRefusedAtStartAndNamedWithItsPlace) {
    // Takes whole component entries as JSON text and pastes them in unchanged, so the caller must
    // supply valid JSON. The base provides everything else, which leaves the tested value as the
    // one thing wrong.
    const auto crate = [](const std::string& components) {
        return R"({"base": "props/crate", "components": {)" + components + "}}";
    };
    // Takes just the settings inside TimeBasedExplosives, unlike the crate helper, which expects
    // the component's name as well.
    const auto dynamite = [](const std::string& settings) {
        return R"({"base": "explosives/dynamite", "components": {"TimeBasedExplosives": {)" + settings + "}}}";
    };
    // Each case pairs content with a piece of the expected message. It need not be the whole
    // message: one populationCost case gives the path from "components" on, the other starts at
    // the field. Indices count from zero, so in damageCurve [[0, 10], [1, -5]] the place [1][1] is
    // the -5. The wording tells whether the limit itself is allowed: "at least 0" would accept a
    // fuzeTime of 0, while "above 0" refuses a massThreshold of 0. Give a new case a single
    // mistake, or another one may be reported first.
    const std::vector<Mistake> cases{
        // Numbers outside what the code can use.
        {crate(R"("SpawnableEntity": {"populationCost": 2147483647})"),
         "components.SpawnableEntity.populationCost: expected a number from 0 to 100"},
        {crate(R"("SpawnableEntity": {"populationCost": -1})"), "populationCost: expected a number from 0 to 100"},
        {dynamite(R"("fuzeTime": -1)"), "components.TimeBasedExplosives.fuzeTime: expected a number at least 0"},
        {dynamite(R"("explosionParticleName": "")"), "needs an explosionParticleName"},
        {dynamite(R"("massThreshold": 0)"), "components.TimeBasedExplosives.massThreshold: expected a number above 0"},
        {dynamite(R"("massScalePow": 0.5)"), "massScalePow: expected a number at least 1"},
        {dynamite(R"("damageCurve": [[0, 10], [1, -5]])"), "damageCurve[1][1]: expected a number at least 0"},
        {crate(R"("SpawnParticleOnDeath": {"particleSize": [1, 0]})"),
         "components.SpawnParticleOnDeath.particleSize[1]: expected a number above 0"},
        {R"({"components": {"SpriteRenderer": {}, "SpriteVariants": {"zeroVariantProbability": 1.5}}})",
         "zeroVariantProbability: expected a number from 0 to 1"},
        {R"({"base": "config/palette", "grDamageAnimationTime": 0})",
         "grDamageAnimationTime: expected a number above 0"},
        // References that play would follow.
        {dynamite(R"("explosionParticleName": "fireworks")"),
         "explosionParticleName: there is no effect \"fireworks\" in the particles table"},
        {crate(R"("SpawnParticleOnDeath": {"particleID": ""})"), "needs a particleID"},
        {R"({"components": {"SpawnParticleOnDeath": {"particleID": "dust"}}})", "needs a health, here or above"},
        {R"({"base": "explosives/mine", "components": {"TriggerBasedExplosive": {"trigger": null}}})",
         ": needs a trigger"},
        {R"({"components": {"ExplosionTrigger": {"updateTrigger": true}}})", "updateTrigger needs a trigger"},
        {R"({"components": {"ExcludeLayersFromEntity": {"layersToExclude": "Char"}}})", "needs an entity"},
        {R"({"type": "GeneralObjectSpawnConfiguration", "spawnableObjects": [{"id": "crate"}]})",
         "the item id \"crate\" names no template"},
        {R"({"type": "BattlemodeInventoryConfiguration", "tabs": [{"tabType": "Characters"}]})",
         "the tab Characters needs a tabIcon"},
        {R"({"type": "SandboxInventoryConfiguration", "props": [{"id": "teapot", "icon": "props/crate"}]})",
         "props[0].id: there is no item \"teapot\" in a spawn table"},
        {R"({"type": "SandboxInventoryConfiguration", "props": [{"id": "crate"}]})",
         "the item \"crate\" needs an icon"},
        {R"({"type": "ItemActionsConfiguration", "actions": [{"actionType": "Freeze"}]})",
         "the action Freeze needs an icon"},
    };
    ExpectRefused("test/broken_entity_", cases);
}

}  // namespace
}  // namespace game
