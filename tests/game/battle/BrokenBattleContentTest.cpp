/*
 * Feeds the loader battle content with one mistake in each piece, and checks that it is refused
 * with a message that helps to find the place. Each case pairs a piece of JSON with the text
 * expected in the error. Mistakes inside behaviour trees need a tree added beforehand, which a
 * case then names through a BehaviourTreeOwner.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

using BrokenBattleContentTest = testing_support::EngineTest;

TEST_F(BrokenBattleContentTest, AMistakeIsRefusedAtStartWithItsFileAndPlace) {
    // Adding a tree with a mistake must not throw here; the mistake comes out when an owner uses
    // the tree.
    AddContent("test/broken_battle/tree", R"({"type": "BehaviourTree", "root": {"Sequence": [
        {"ObjectDetectorAction": {"origin": ".", "range": [4, 0, 1], "targetLayers": "Cover"}}]}})");
    // The range is valid this time, so the lacking origin is the only thing to complain about.
    AddContent("test/broken_battle/blind_tree", R"({"type": "BehaviourTree", "root": {"Sequence": [
        {"ObjectDetectorAction": {"range": [4, 2, 1], "targetLayers": "Cover"}}]}})");
    // The chance of 1.5 lies outside 0 to 1, while crouchChance is a proper reference to a
    // variable.
    AddContent("test/broken_battle/wary_tree", R"({"type": "BehaviourTree", "variables": {"chance": 0}, "root": {
        "GetCrouchChance": {"lowHealthChance": 1.5, "crouchChance": "$chance"}}})");
    // Indexes in the messages start at 0, so detectionRange[1] is the -20. Limits are tested at
    // their edge: a stopDistance of 0 and equal minDistance and maxDistance are refused. A null
    // takes away what the base template had set, which leaves a required part empty.
    const std::vector<Mistake> cases{
        {R"({"base": "battle/soldiers/soldier", "components": {"RBMoveToTarget": {"stopDistance": 0}}})",
         "components.RBMoveToTarget.stopDistance: expected a number above 0"},
        {R"({"base": "battle/soldiers/veteran_red", "components": {"EnemyDetector": {"detectionRange": [40, -20, 1]}}})",
         "components.EnemyDetector.detectionRange[1]: expected a number above 0"},
        {R"({"components": {"HeldGun": {"bulletCount": 0}}})", "expected a number at least 1"},
        {R"({"components": {"BehaviourTreeOwner": {"tree": "test/broken_battle/tree"}}})",
         "range[1]: expected a number above 0"},
        {R"({"components": {"BehaviourTreeOwner": {"tree": "test/broken_battle/wary_tree"}}})",
         "GetCrouchChance.lowHealthChance: expected a number from 0 to 1"},
        {R"({"components": {"SoldierUtility": {"minDistance": 5, "maxDistance": 5}}})",
         "\"maxDistance\" must be greater than \"minDistance\""},
        {R"({"base": "battle/soldiers/soldier", "components": {"SoldierAIBT": {"targetRootTransform": null}}})",
         "a soldier needs its animated root"},
        {R"({"base": "battle/battle_unarmed", "components": {"TeamPickerEntity": {"team2GO": null}}})",
         "a team picker needs a soldier for each side"},
        {R"({"type": "ObjectPlacementSO", "p1Object": "battle/battle_cover"})",
         "a placement needs a template for each side"},
        {R"({"base": "scenes/BattleMode",
             "children": {"Context": {"components": {"BattleSpawnInstaller": {"inventoryConfiguration": null}}}}})",
         "the battle's bindings need its three configurations"},
        {R"({"components": {"Blood": {"bloodParticles": []}}})", "blood needs at least one particle system"},
        {R"({"components": {"BehaviourTreeOwner": {"tree": "test/broken_battle/blind_tree"}}})",
         "test/broken_battle/blind_tree: root.Sequence[0]: a search of layers needs an \"origin\""},
        {R"({"base": "battle/item_button", "components": {"UISpawnableItem": {"objectInventoryName": "battle_tank"}}})",
         "objectInventoryName: there is no item \"battle_tank\" in a spawn table"},
    };
    ExpectRefused("test/broken_battle/", cases);
}

}  // namespace
}  // namespace game
