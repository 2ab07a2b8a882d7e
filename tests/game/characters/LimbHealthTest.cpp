/*
 * Runs the same checks on three families of limb health: plain soldiers, their Vesko variant and
 * ragdolls. LimbFamily holds what differs in the JSON, and Grow turns it into a puppet with twelve
 * limbs, replacing the previous character. Tests then damage limbs through Lose or Refusal and
 * look at the body's health, the puppet's muscles, the weapon slot and the errors logged. Limbs
 * are kept in `_limbs` by name, as a severed one can no longer be found under its puppet.
 */
#include <fmt/core.h>

#include <string>
#include <vector>

#include "game/characters/CreatureTest.h"
#include "game/characters/RagdollCharacterInteractionController.h"
#include "game/characters/limbs/RagdollPartHealthVesko.h"
#include "game/characters/limbs/SoldierDisablePunchLimbs.h"
#include "game/characters/limbs/SoldierPartHealth.h"
#include "game/characters/limbs/SoldierPartHealthVesko.h"
#include "game/ragdoll3d/RagdollDestruction.h"

namespace game {
namespace {

/// The components of one of the three families, each with the settings that only it has.
struct LimbFamily {
    // Type names of the components that go on the character's root and, as `limb`, on each limb.
    const char* body;
    // Pasted in front of other keys, so a value that is not empty must end with a comma; the same
    // holds for limbSettings.
    const char* bodySettings;
    const char* limb;
    const char* limbSettings;
    // The key under which this family stores which limb it is: partType for soldiers, partID for
    // ragdolls.
    const char* identity;
};

const LimbFamily kSoldierLimbs{"SoldierHealth", R"("heldWeaponManager": ".",)", "SoldierPartHealth", "", "partType"};
const LimbFamily kVeskoLimbs{"SoldierVeskoHealth", R"("heldWeaponManager": ".",)", "SoldierPartHealthVesko",
                             R"("entity": "/",)", "partType"};
const LimbFamily kRagdollLimbs{"RagdollVeskoHealth", "", "RagdollPartHealthVesko", R"("entity": "/",)", "partID"};

/// A puppet whose twelve limbs, named after their types, all hang on its torso.
class LimbHealthTest : public CreatureTest {
protected:
    /// `changes` is a template that is laid over the character.
    void Grow(const LimbFamily& family, const std::string& changes = R"("tag": "")") {
        // One pass builds three matching lists: the physical limbs, the animated bones that they
        // follow, and the muscles that link each pair by name.
        std::string limbs, bones, muscles;
        // BODY has to stay first. Only while the lists are empty does an entry go without a comma
        // and a connected body and join the group "Hips"; every later limb is joined to BODY.
        for (const std::string name : {"BODY", "HEAD", "ARML", "ARMR", "FOREARML", "FOREARMR", "THIGHR", "THIGHL",
                                       "LOWLEGR", "LOWLEGL", "FOOTR", "FOOTL"}) {
            const char* comma = limbs.empty() ? "" : ",";
            const char* joint = limbs.empty() ? "" : R"("connectedBody": "../BODY", "linearMotion": "Locked")";
            // Doubled braces are literal ones in the format string. Neither death nor loss
            // destroys the limb, so tests can examine it afterwards.
            limbs += fmt::format(R"({}"{}": {{"layer": "Ragdoll", "position": [0, 1], "components": {{
                "Rigidbody": {{}}, "SphereCollider": {{"radius": 0.1}}, "ConfigurableJoint": {{{}}},
                "{}": {{{} "{}": "{}", "baseHealth": "/", "muscleConfigJoint": ".", "detachedLayerName": "Detached",
                        "destroyOnDeath": false}}}}}})",
                                 comma, name, joint, family.limb, family.limbSettings, family.identity, name);
            bones += fmt::format(R"({}"{}": {{"position": [0, 1]}})", comma, name);
            // The list is still empty while its first entry is being formatted, which is how BODY
            // alone becomes "Hips". Paths start at the Puppet object, hence the step up to Target.
            muscles += fmt::format(R"({0}{{"joint": "{1}", "target": "../Target/{1}", "group": "{2}"}})", comma, name,
                                   muscles.empty() ? "Hips" : "Arm");
        }

        // Static, so that each call adds its content under an id not used before, in later tests
        // too.
        static int count = 0;
        const std::string id = fmt::format("tests/limbs_{}", ++count);
        AddContent(id, fmt::format(R"({{"components": {{
            "VevorarEntity": {{"rb": "Target", "collider": "Target"}}, "VevorarEntityInteraction": {{}},
            "SoldierPuppetController": {{"puppet": "Puppet", "behaviorPuppet": "Behaviour"}},
            "HeldWeaponManager": {{"gunPivot": "."}},
            "{}": {{{} "ragdollDestruction": "Puppet", "randomParticleConfiguration": "config/random_blood",
                    "destroyOnDeath": false}}}},
          "children": {{
            "Behaviour": {{"components": {{"BehaviourCustomPuppet": {{}}}}}},
            "Target": {{"layer": "CharacterRoot", "children": {{{}}}, "components": {{"AnimationPlayer": {{}},
                "Rigidbody": {{"constraints": "Upright"}}, "SphereCollider": {{"radius": 0.5, "center": [0, 0.5]}}}}}},
            "Puppet": {{"children": {{{}}}, "components": {{"RagdollDestruction": {{}},
                "Puppet": {{"targetRoot": "../Target", "muscles": [{}]}}}}}}}}}})",
                                   family.body, family.bodySettings, bones, limbs, muscles));

        // The previous character is destroyed and a frame passes before the next is built in the
        // same place.
        if (_character) Destroy(*_character);
        Frames();
        // `changes` follows a comma in the JSON, so it may not be empty; the default sets a
        // harmless tag for that reason. It lies over the base and can add components or alter a
        // single limb.
        _character = Release(Build(fmt::format(R"({{"base": "{}", {}}})", id, changes), {.position = 0.02f * kUp}));
        _limbs.clear();
        // Read after Release, while all twelve limbs are still children of the puppet.
        for (const auto& limb : _character->Find("Puppet")->Children()) _limbs[limb->Name()] = *limb;
    }

    // HealthBase is common to all three families, so the tests need not know which one was grown.
    HealthBase& Body() const { return _character->RequireComponent<HealthBase>(); }
    HealthBase& Limb(const std::string& name) const { return _limbs.at(name)->RequireComponent<HealthBase>(); }
    Puppet& GetPuppet() const { return *_character->GetComponentInChildren<Puppet>(); }
    HeldWeaponManager& Slot() const { return _character->RequireComponent<HeldWeaponManager>(); }
    // A limb starts with 100, so this takes its whole pool in one hit.
    void Lose(const std::string& name) const { Limb(name).Damage(100.0f, DamageType::Bullet); }

    Ref<WeaponBase> Arm() {
        auto& weapon = Spawn("weapons/pistol", {5.0f, 1.0f}).RequireComponent<WeaponBase>();
        // The slot may turn the weapon down, as it does once the right arm is lost; the weapon is
        // returned either way.
        Slot().EquipWeapon(weapon);
        return weapon;
    }

    /// The error that losing the limb logged, if any.
    std::string Refusal(const std::string& name) {
        // A longer list of errors means that the loss was refused. The text is copied before
        // TakeError deals with the entry, and an empty string stands for a loss that went through.
        const size_t before = _errors.size();
        Lose(name);
        if (_errors.size() == before) return "";
        const std::string refusal = _errors.back();
        TakeError(refusal);
        return refusal;
    }

    Ref<GameObject> _character;
    std::map<std::string, Ref<GameObject>> _limbs;
};

TEST_F(LimbHealthTest, OnlySoldiersDieOfLostLimbsAndOnlyOfTheLethalOnes) {
    // A soldier dies without its head or torso, or once both legs have lost a part: THIGHL and
    // FOOTR together are lethal. A whole left leg and both arms are not, as the right leg is still
    // complete.
    const struct {
        std::vector<std::string> losses;
        bool lastIsLethal;
    } cases[] = {
        {{"HEAD"}, true},
        {{"BODY"}, true},
        {{"THIGHL", "FOOTR"}, true},
        {{"LOWLEGR", "LOWLEGL"}, true},
        {{"THIGHR", "FOOTL"}, true},
        {{"THIGHL", "LOWLEGL", "FOOTL", "ARML", "ARMR", "FOREARML", "FOREARMR"}, false},
    };
    for (const LimbFamily* family : {&kSoldierLimbs, &kVeskoLimbs, &kRagdollLimbs}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(family->body + (" " + each.losses.back()));
            Grow(*family);
            for (const std::string& limb : each.losses) {
                // Checked before every loss, so in a lethal case it must be the last limb and no
                // earlier one that kills.
                EXPECT_FALSE(Body().IsDead());
                Lose(limb);
            }
            // A ragdoll survives each of these cases, even without its head.
            EXPECT_EQ(Body().IsDead(), each.lastIsLethal && family != &kRagdollLimbs);
        }
    }
}

TEST_F(LimbHealthTest, ASeveredLimbFallsFreeAndGoesWithTheCorpse) {
    for (const LimbFamily* family : {&kSoldierLimbs, &kVeskoLimbs, &kRagdollLimbs}) {
        SCOPED_TRACE(family->body);
        Grow(*family);
        // Held so that the last check can show the weapon leaving with its dead owner.
        const Ref<WeaponBase> weapon = Arm();
        const Ref<GameObject> arm = _limbs.at("ARML");
        Lose("ARML");
        Seconds(1.0);
        // One of the twelve muscles is gone.
        EXPECT_EQ(GetPuppet().Muscles().size(), 11U);
        EXPECT_LT(arm->GetTransform().Position().y, 0.2f);
        EXPECT_EQ(Scene::Layers().NameOf(arm->Layer()), "Detached");
        // A severed arm starts out inside its former body, so it must ignore the other limbs and
        // the character's root or it would be pushed away.
        EXPECT_EQ(arm->RequireComponent<Collider>().ExcludedLayers(),
                  *Scene::Layers().FindMask("Ragdoll") | *Scene::Layers().FindMask("CharacterRoot"));
        EXPECT_EQ(Body().CurrentHealth(), 100.0f) << "a limb's pool is its own";

        Body().Kill(DamageType::Regular);
        // The checks at 3.9 and 4.1 seconds enclose the removal of the corpse. Until then the
        // puppet is dead and its root no longer moves by physics.
        Seconds(3.9);
        EXPECT_FALSE(GetPuppet().IsAlive());
        EXPECT_TRUE(GetPuppet().TargetRootBody().IsKinematic());
        Seconds(0.2);
        // All three references must have gone empty, the severed arm's as well, though it was no
        // longer part of the puppet.
        EXPECT_FALSE(_character || arm || weapon);
    }
}

TEST_F(LimbHealthTest, ALostArmStopsPunchingAndTheRightOneDisarms) {
    // The right forearm comes first, so index 0 is the right fist and index 1 the left in every
    // case below.
    const std::string fists = R"(["Puppet/FOREARMR", "Puppet/FOREARML"])";
    const std::string animations =
        R"("SoldierAnimationController": {"enabled": false, "hitboxColliders": )" + fists + "}";
    AddContent("tests/fists",
               R"({"type": "BehaviourTree", "variables": {"punchHitbox": {}}, "root": {"Sequence": []}})");
    const std::string tree =
        R"("BehaviourTreeOwner": {"tree": "tests/fists", "variables": {"punchHitbox": )" + fists + "}}";
    const struct {
        const LimbFamily& family;
        std::string components;
    } cases[] = {
        {kSoldierLimbs, R"("SoldierDisablePunchLimbs": {"health": "."}, )" + animations},
        {kSoldierLimbs, R"("SoldierDisablePunchLimbs": {"health": "."}, )" + tree},
        {kVeskoLimbs, R"("SoldierVeskoDisablePunchLimbs": {"health": "."}, )" + animations},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.components);
        Grow(each.family, R"("components": {)" + each.components + "}");
        auto* owner = _character->GetComponent<BehaviourTreeOwner>();
        // The fists live either in a tree variable or in the animation controller. Taking a
        // reference, not a copy, lets the checks see entries being cleared.
        auto& hitboxes = owner != nullptr ? owner->Variable<std::vector<Ref<Collider>>>("punchHitbox")
                                          : _character->RequireComponent<SoldierAnimationController>().PunchHitboxes();
        const Ref<WeaponBase> weapon = Arm();

        Lose("ARML");
        // Losing the left upper arm disables the left fist, though it is the forearm that carries
        // the hitbox. The weapon stays in the right hand.
        EXPECT_TRUE(hitboxes[0] && !hitboxes[1]);
        EXPECT_EQ(weapon, Slot().CurrentWeapon());

        // Refills the left entry with the right fist's collider. If the loss of the left arm were
        // announced again along with the right one, this entry would be cleared a second time.
        hitboxes[1] = hitboxes[0];
        Lose("FOREARMR");
        EXPECT_TRUE(!hitboxes[0] && hitboxes[1]) << "the left arm's loss is announced only once";
        // Without a right arm the slot has dropped its weapon and accepts no new one.
        Arm();
        EXPECT_EQ(Slot().CurrentWeapon(), nullptr);
    }
}

TEST_F(LimbHealthTest, BadlyBuiltLimbsAreReported) {
    // The left forearm claims to be the left arm, so two limbs share one type and the second to be
    // lost is refused. It keeps its muscle, which leaves 11.
    Grow(kVeskoLimbs, R"("children": {"Puppet": {"children": {
        "FOREARML": {"components": {"SoldierPartHealthVesko": {"partType": "ARML"}}}}}})");
    Lose("ARML");
    EXPECT_EQ(Refusal("FOREARML"), "We should never get here, part cant detach twice.");
    EXPECT_EQ(GetPuppet().Muscles().size(), 11U);
    // The foot's muscle is detached behind the back of its health. After a frame its joint is
    // gone, and losing the limb then finds none to detach.
    _character->GetComponentInChildren<RagdollDestruction>()->DetachMuscle(
        Limb("FOOTL").RequireComponent<ConfigurableJoint>());
    Frames();
    EXPECT_EQ(Refusal("FOOTL"), "MuscleConfigJoint should never be null");
    EXPECT_EQ(GetPuppet().Muscles().size(), 10U);
    EXPECT_FALSE(Body().IsDead()) << "the refused left foot was not recorded";
    EXPECT_THROW(_character->RequireComponent<SoldierVeskoHealth>().DetachPart(nullptr), InvalidOperation);
}

TEST_F(LimbHealthTest, HitsDrawBloodAndHidingTheBodyHidesItsLimbs) {
    for (const LimbFamily* family : {&kSoldierLimbs, &kVeskoLimbs, &kRagdollLimbs}) {
        SCOPED_TRACE(family->body);
        Grow(*family);
        auto& collider = Limb("ARML").RequireComponent<Collider>();
        // Each pool loses 10 and 20 and ends at 70, even though both are hit through the arm's
        // collider. Two wounds from each leave four blood effects on the arm.
        for (HealthBase* health : {&Limb("ARML"), &Body()}) {
            health->DamageFromBullet(10.0f, {}, PassingBullet(), collider);
            health->DamageFromMelee(20.0f, collider.GetTransform(), {}, collider);
            EXPECT_EQ(health->CurrentHealth(), 70.0f);
        }
        EXPECT_EQ(collider.GetGameObject().Children().size(), 4U);

        Body().SetCanCollide(false);
        // The call goes to the body alone, so the head shows that it is passed on to the limbs.
        EXPECT_FALSE(Limb("HEAD").IsCollidable());
    }

    // The character left over from the loop is the ragdoll, whose limbs are VeskoPlayHealth.
    auto& leg = *Limb("THIGHL").As<VeskoPlayHealth>();
    const ContactPoint contact{.normal = kUp};
    leg.DamageFromLaser(30.0f, {}, kUp, leg.GetTransform());
    leg.DamageFragile(12.0f, {.contacts = {&contact, 1}});
    leg.DamageFragile(12.0f, {});
    // Impacts use a pool of their own: the laser takes 30 from the main one, and two impacts of 12
    // take 24 from the fragile one, leaving 0.76.
    EXPECT_EQ(leg.CurrentHealth(), 70.0f);
    EXPECT_FLOAT_EQ(leg.CurrentFragileHealthPercent(), 0.76f);
    EXPECT_EQ(leg.GetGameObject().Children().size(), 1U) << "only the impact with a point bleeds";
}

TEST_F(LimbHealthTest, AHardImpactKnocksASoldiersLimbOffWithBlood) {
    // The ball starts 0.2 from the arm's surface (0.7 - 0.3 - 0.2). Even at speed 2 it arrives
    // after 0.1 seconds, well within the 0.3, so the slow pass shows a touch that does no harm and
    // not a miss.
    for (const float speed : {2.0f, 25.0f}) {
        Grow(kSoldierLimbs, R"("children": {"Puppet": {"children": {"ARML": {"components": {
            "SphereCollider": {"radius": 0.3}, "SoldierPartHealth": {"fragileHealth": 10},
            "SoldierPartCollisionDamageHandler": {"health": "."}}}}}})");
        auto& ball = Build(R"({"position": [0.7, 1], "components": {
            "Rigidbody": {"mass": 16, "gravityScale": 0}, "SphereCollider": {"radius": 0.2}}})");
        ball.RequireComponent<Rigidbody>().SetVelocity({-speed, 0.0f, 0.0f});
        Seconds(0.3);
        EXPECT_EQ(Limb("ARML").IsDead(), speed > 10.0f);
        EXPECT_EQ(_limbs.at("ARML")->Children().empty(), speed < 10.0f);
        // Removed so that it cannot strike the character grown for the next pass.
        Destroy(ball);
    }
}

TEST_F(LimbHealthTest, AFrozenRagdollCharacterHoldsItsClipAndRefusesToFall) {
    Grow(kRagdollLimbs);
    auto& actions = _character->RequireComponent<RagdollCharacterInteractionController>();
    const auto& behaviour = *_character->GetComponentInChildren<BehaviourCustomPuppet>();
    const auto& player = *_character->GetComponentInChildren<AnimationPlayer>();
    const auto& head = _limbs.at("HEAD")->RequireComponent<Rigidbody>();

    actions.ToggleFreezeEvent();
    // While frozen, the character must ignore requests to fall or to get up. Turning around still
    // works, as the head's direction below shows.
    actions.DisablePinning();
    actions.SetCanGetUp(true);
    actions.Repinned();
    actions.FlipEvent();
    Steps(3);
    EXPECT_EQ(behaviour.GetState(), BehaviourCustomPuppet::State::Puppet);
    EXPECT_TRUE(head.IsKinematic() && !behaviour.canGetUp && player.Speed() == 0.0f);
    EXPECT_LT(head.GetTransform().Right().x, -0.9f);

    actions.ToggleFreezeEvent();
    // Unfreezing takes effect within the call, with no step in between: physics, getting up and
    // the clip all resume.
    EXPECT_TRUE(!head.IsKinematic() && behaviour.canGetUp && player.Speed() == 1.0f);
    // The same request that was refused while frozen now makes the character fall. Its clip stops,
    // and the root's collider goes off so that only the limbs touch the world.
    actions.DisablePinning();
    actions.Unpinned();
    actions.TrySetKinematic(true);
    EXPECT_EQ(behaviour.GetState(), BehaviourCustomPuppet::State::Unpinned);
    EXPECT_EQ(player.Speed(), 0.0f);
    EXPECT_FALSE(GetPuppet().TargetRootBody().RequireComponent<Collider>().IsEnabled());
}

}  // namespace
}  // namespace game
