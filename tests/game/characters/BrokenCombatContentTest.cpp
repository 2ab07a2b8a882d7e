/*
 * Feeds the content loader a table of faulty templates and settings and expects each to be refused
 * with a message that tells the place or the broken rule. Most entries take a shipped file as
 * their base and change one thing in it, so that the rest is valid and the expected complaint can
 * come only from that change. The first group breaks numeric limits; the second breaks references,
 * required parts or the structure that links them.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

/// Content of characters, weapons, healths and effects that the code could not use, and what the loader says of it.
class BrokenCombatContentTest : public testing_support::EngineTest {};

// The cases share one call, so a new rule needs only a new row with its message, not a test of its
// own.
TEST_F(BrokenCombatContentTest, IsRefusedAtStartWithTheFileAndThePlace) {
    // Each row pairs the content with text that the refusal must contain; a fragment will do, as
    // in "is not among bodyParts". Paths count from zero: in a range of [0.9, 1.2] the upper end
    // is the faulty one and is named attackDurationRange[1], and in [[0, 0], [0.5, 2], [1, 1]] the
    // 2 is knockOut[1][1]. Two rows are loops or double links rather than bad values: a
    // SubVeskoPlayHealth that names itself as its receiver, and a Body that adds the Head to its
    // connected parts a second time.
    const std::vector<Mistake> mistakes{
        // Numbers outside what the code can use.
        {R"({"type": "GunDataSO", "base": "config/weapons/pistol", "rateOfUse": -0.5})",
         "rateOfUse: expected a number at least 0"},
        {R"({"type": "GunDataSO", "base": "config/weapons/shotgun", "bulletCount": 2000000000})",
         "bulletCount: expected a number from 1 to 100"},
        {R"({"base": "weapons/bullets/rocket", "components": {"VeskoExplosion": {"radius": 0}}})",
         "components.VeskoExplosion.radius: expected a number above 0"},
        {R"({"base": "weapons/pistol", "components": {"WeaponInteractionController": {
            "assignableBoxPadding": [0.1, -1, 0.5]}}})",
         "assignableBoxPadding[1]: expected a number at least 0"},
        {R"({"base": "props/crate", "components": {"VeskoPlayHealth": {"fragileHealth": 0}}})",
         "components.VeskoPlayHealth.fragileHealth: expected a number above 0"},
        {R"({"base": "characters/brawler", "components": {"ComboAttackSystem": {"combos": [
            {"attackAnimation": "animations/brawler/jab", "attackDurationRange": [0.9, 1.2]}]}}})",
         "components.ComboAttackSystem.combos[0].attackDurationRange[1]: expected a number from 0 to 1"},
        {R"({"base": "characters/human", "components": {"Organism": {"knockOut": [[0, 0], [0.5, 2], [1, 1]]}}})",
         "components.Organism.knockOut[1][1]: expected a number from 0 to 1"},

        // References that the code follows.
        {R"({"base": "characters/soldier/limb", "components": {"SoldierPartHealthVesko": {"detachedLayerName": "Nowhere"}}})",
         "components.SoldierPartHealthVesko.detachedLayerName: unknown layer \"Nowhere\""},
        {R"({"base": "weapons/pistol", "components": {"GunBase": {"bulletSpawnPoint": null}}})",
         "a gun needs its bulletSpawnPoint"},
        {R"({"base": "weapons/mallet", "components": {"MeleeBase": {"weaponData": "config/weapons/pistol"}}})",
         "a hand weapon's weaponData must be a MeleeDataSO"},
        {R"({"type": "BulletDataSO", "base": "config/bullets/bullet", "bulletTemplate": null})",
         "a bullet's data needs its bulletTemplate"},
        {R"({"base": "weapons/bullets/bullet", "components": {"VeskoPlayBullet": {"ricParticleID": "sparkles"}}})",
         "ricParticleID: there is no effect \"sparkles\""},
        {R"({"base": "props/crate", "components": {"DestructibleObject": {"parts": null}}})",
         "a destructible needs its parts"},
        {R"({"base": "slingshot/pieces/piece", "components": {"Health": null}})",
         "an impact handler needs a Health beside it"},
        {R"({"base": "props/crate", "children": {"Lid": {"components": {
            "SubVeskoPlayHealth": {"veskoPlayHealth": "."}}}}})",
         "the damage of a SubVeskoPlayHealth comes back to it"},
        {R"({"type": "ProjectParticlesConfiguration", "particles": [{"name": "smoke", "particle": null}]})",
         "the effect \"smoke\" has no particle"},
        {R"({"base": "characters/chicken", "components": {"AnimalHealth": {"bloodParticleID": ""}}})",
         "an animal's health needs its bloodParticleID"},
        {R"({"base": "characters/octopus", "components": {"OctopusAnimationController": {"landAnimation": null}}})",
         "an octopus needs its move and land clips"},
        {R"({"base": "characters/blaster", "children": {"Target": {"components": {"SpecialAttackSystem": {
            "specialAttackDict": {"spray": {"specialAttackHitCallback": null}}}}}}})",
         "the attack spray needs its specialAttackHitCallback"},
        {R"({"base": "characters/human", "components": {"Organism": {"bodyParts": ["Body", "Head"]}}})",
         "is not among bodyParts"},
        {R"({"base": "characters/human", "children": {"Body": {"components": {"BodyPart": {
            "connectedBodyParts+": ["../Head"]}}}}})",
         "the parts connected below a body part do not form a tree"},
    };
    // The whole table is handed over at once under a common prefix, so the rows need no ids of
    // their own.
    ExpectRefused("test/broken_combat/", mistakes);
}

}  // namespace
}  // namespace game
