/*
 * Checks that wrong slingshot content is refused with a message that names the mistake. Each case
 * pairs a piece of JSON, mostly a shipped template with one value overridden, with the text
 * expected in return. The whole table goes to one shared check.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

using BrokenSlingshotContentTest = testing_support::EngineTest;

TEST_F(BrokenSlingshotContentTest, AMistakeIsRefusedAtStartWithItsFileAndPlace) {
    // The cases cover numbers out of range, references set to null, a list entry that lacks its
    // second half, an effect name that is unknown or empty, and a level without a template. Limits
    // differ: a pullback may be 0 but not -1, while the boss's walking time must be above 0.
    // Positions count from zero, so "flightTime[0]" is the first number and "level 1" is the
    // second entry of the list.
    const std::vector<Mistake> cases{
        {R"({"base": "slingshot/levels/boss",
             "components": {"RazirEvidadisLevelControllerBoss": {"slingShotData": {"maxVisualPullback": -1}}}})",
         "components.RazirEvidadisLevelControllerBoss.slingShotData.maxVisualPullback: expected a number at least 0"},
        {R"({"base": "slingshot/enemies/boss", "components": {"MagaBossEnemy": {"timeInSecondsToGetToDestination": 0}}})",
         "components.MagaBossEnemy.timeInSecondsToGetToDestination: expected a number above 0"},
        {R"({"base": "slingshot/enemies/boss", "components": {"BossScrap": {"flightTime": [-0.5, 1]}}})",
         "components.BossScrap.flightTime[0]: expected a number at least 0"},
        {R"({"base": "slingshot/enemies/robot", "components": {"RazirEvidadisEnemyController": {"targetRB": null}}})",
         "an enemy needs its \"targetRB\""},
        {R"({"base": "slingshot/projectiles/grenadier", "components": {"GrenadierCharacter": {"grenadeTemplate": null}}})",
         "a grenadier needs her \"grenadeSpawnPoint\" and \"grenadeTemplate\""},
        {R"({"base": "slingshot/enemies/boss", "components": {"MagaBossEnemy": {"idleClip": null}}})",
         "the boss needs its \"tauntClip\", \"walkClip\", \"idleClip\" and \"destroyClip\""},
        {R"({"base": "slingshot/slingshot", "components": {"Slingshot": {"stripPositions": ["BackStrip"]}}})",
         "each strip needs a fixed end in \"stripPositions\""},
        {R"({"base": "slingshot/levels/boss", "children": {"Wreckage": {"components": {
             "SlingshotExploder": {"explosionParticleName": "fireworks"}}}}})",
         "explosionParticleName: there is no effect \"fireworks\" in the particles table"},
        {R"({"base": "slingshot/levels/boss", "children": {"Wreckage": {"components": {
             "SlingshotExploder": {"explosionParticleName": ""}}}}})",
         "a slingshot exploder needs its \"explosionParticleName\""},
        {R"({"type": "RazirEvidadisConfiguration", "levels": [{"levelTemplate": "slingshot/levels/level_1"}, {}]})",
         "level 1 needs its \"levelTemplate\""},
    };
    ExpectRefused("test/broken_slingshot/", cases);
}

}  // namespace
}  // namespace game
