/*
 * Loads ragdoll content with one deliberate mistake per case and checks that it is refused with a
 * message that names the place and the accepted values. Small helpers wrap a fragment of settings
 * in an otherwise complete object, so the fragment is what the message is about. The cases are
 * collected in one list and checked together at the end.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/core/Prelude.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using BrokenRagdollContentTest = testing_support::EngineTest;

TEST_F(BrokenRagdollContentTest, AMistakeIsRefusedAtStartAndNamedWithItsPlace) {
    const auto ragdoll = [](const std::string& components) {
        return R"({"base": "characters/rig/biped", "children": {"Ragdoll": {"components": {)" + components + "}}}}";
    };
    const auto behaviour = [&](const std::string& settings) {
        return ragdoll(R"("BehaviourCustomPuppet": {)" + settings + "}");
    };
    // The torso object is present in each case made here, so empty settings lack just the
    // `characterTorso` reference.
    const auto balance = [](const std::string& settings) {
        return R"({"components": {"PhysicsModule": {)" + settings +
               R"(}}, "children": {"Torso": {"components": {"Rigidbody": {}, "BoxCollider": {}}}}})";
    };
    // Each case pairs the content with the text expected in its message. Indexes in a path count
    // from zero: `[1][1]` is the -1 in the second pair, `[10, -1]`.
    const std::vector<Mistake> cases{
        // Numbers outside what the code can use.
        {behaviour(R"("defaults": {"unpinParents": 1.5})"),
         "children.Ragdoll.components.BehaviourCustomPuppet.defaults.unpinParents: expected a number from 0 to 1"},
        {behaviour(R"("getUpDelay": -1)"), "BehaviourCustomPuppet.getUpDelay: expected a number at least 0"},
        {behaviour(R"("collisionResistance": [[0, 3], [10, -1]])"),
         "collisionResistance[1][1]: expected a number at least 0"},
        {behaviour(R"("collisionResistanceMultipliers": [{"layers": "Limbs", "multiplier": -5}])"),
         "collisionResistanceMultipliers[0].multiplier: expected a number at least 0"},
        {ragdoll(R"("StayDownInPile": {"pileSize": 0})"), "StayDownInPile.pileSize: expected a number at least 1"},
        {balance(R"("characterTorso": "Torso", "stabilizerJointDrive": {"positionSpring": -200})"),
         "components.PhysicsModule.stabilizerJointDrive.positionSpring: expected a number at least 0"},
        // References that play would follow.
        {balance(""), ": needs a characterTorso"},
        {R"({"components": {"ExplodePartsRagdollOnDeath": {}}})", ": needs a health"},
    };
    ExpectRefused("test/broken_ragdoll_", cases);
}

}  // namespace
}  // namespace game
