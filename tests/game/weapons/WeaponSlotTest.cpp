/*
 * Puts weapons into the hands of a character built from JSON and checks how they sit, change
 * hands, fire, strike and get lost. The shared path is Weapon, which spawns one, then Held, which
 * equips it and runs a frame; _slot is the character's weapon manager, and _listener counts the
 * changes it reports. Equipping over a held weapon throws the old one away, so the tests can go
 * through several weapons with a single character. Melee tests place targets around the hand, and
 * those of guns count shots, pellets and cases.
 */
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "game/weapons/GunBase.h"
#include "game/weapons/HeldWeaponManager.h"
#include "game/weapons/MeleeBase.h"
#include "game/weapons/hits/Blow.h"
#include "game/weapons/interaction/WeaponInteractionController.h"
#include "support/CombatTest.h"

namespace game {
namespace {

using namespace testing_support;

class WeaponSlotTest : public CombatTest {
protected:
    // Holder runs while the members are still being initialised, so it may use what the base class
    // provides but not _slot itself.
    WeaponSlotTest() : _slot(Holder({})) {
        _slot.SubscribeWeaponSwitched(&_listener, &Listener::Changed);
        Frames();
    }

    /// A character with both healths, a limb of each kind, and a gun hand that is a body of its own.
    HeldWeaponManager& Holder(const Vec3& position) {
        // destroyOnDeath is off so that the character can still be asked for its state after it
        // died. The gun hand is turned by 30 degrees and the chest by 10, so a weapon on the wrong
        // pivot shows in its direction. The Knuckles collider is disabled and serves as the shape
        // of a punch, and the Arm lies at the same spot to prove that a punch spares it.
        return Spawned(Build(R"({"components": {
            "BoxCollider": {"size": [0.4, 2, 1]}, "SpawnableEntity": {}, "EntityInteractionController": {},
            "Health": {"destroyOnDeath": false}, "VeskoPlayHealth": {}, "UnarmedWeapon": {},
            "HeldWeaponManager": {"gunPivot": "Gun", "meleePivot": "Fist", "bodyAttachmentPivot": "Chest", "hittableLayers": "Hittable"}},
          "children": {
            "Gun": {"position": [1, 0.5], "rotation": 30, "components": {"Rigidbody": {"constraints": "Upright"},
                    "FollowRotation": {"transformToFollow": "../Chest", "shouldFollow": false}}},
            "Fist": {"position": [0.5, -0.7]}, "Chest": {"rotation": 10},
            "Knuckles": {"position": [0.5, 0], "components": {"SphereCollider": {"radius": 0.4, "enabled": false}}},
            "Arm": {"position": [0.5, 0], "components": {"SphereCollider": {"radius": 0.1}, "PlainLimb": {}, "VeskoLimb": {}}}}})",
                             {position}))
            .RequireComponent<HeldWeaponManager>();
    }

    // The default position is high above the character, so a new weapon does not start out inside
    // it.
    WeaponBase& Weapon(const std::string& id, const Vec3& position = {0, 9, 0}) {
        return Spawned(Make("weapons/" + id, {position})).RequireComponent<WeaponBase>();
    }

    WeaponBase& Held(const std::string& id) {
        WeaponBase& weapon = Weapon(id);
        _slot.EquipWeapon(weapon);
        Frames();
        return weapon;
    }

    static WeaponInteractionController& Actions(const WeaponBase& weapon) {
        return weapon.RequireComponent<WeaponInteractionController>();
    }

    void FlipHolder() { _slot.RequireComponent<EntityInteractionController>().FlipEvent(); }

    struct Listener : Object {
        void Changed() { ++changes; }
        int changes = 0;
    } _listener;
    HeldWeaponManager& _slot;
};

TEST_F(WeaponSlotTest, EachKindOfWeaponSitsWithItsGripOnItsPivot) {
    const std::tuple<const char*, const char*, WeaponType, bool> cases[] = {
        {"rifle", "Gun", WeaponType::Rifle, false},
        {"shield", "Gun", WeaponType::Shield, true},
        {"mallet", "Fist", WeaponType::Mallet, true},
        {"bomber", "Chest", WeaponType::Bomber, false}};
    // The character faces left for all of this test, so position and direction have to fit a
    // mirrored pivot too.
    FlipHolder();
    for (const auto& [id, pivotName, type, melee] : cases) {
        SCOPED_TRACE(id);
        const WeaponBase& weapon = Held(id);
        const Transform& pivot = Find(pivotName).GetTransform();
        EXPECT_EQ(weapon.GetTransform().Parent(), &pivot);
        EXPECT_TRUE(Near(weapon.PivotPoint().Position(), pivot.Position(), 1e-3f));
        EXPECT_TRUE(Near(weapon.GetTransform().Right(), pivot.Right(), 1e-3f));
        EXPECT_EQ(_slot.CurrentWeaponType(), type);
        EXPECT_EQ(_slot.WeaponIsMelee(), melee);
        // Of these four, the vest alone keeps its collider enabled while worn.
        EXPECT_EQ(weapon.GetCollider().IsEnabled(), type == WeaponType::Bomber);
        EXPECT_FALSE(Actions(weapon).Draggable());
        // A held weapon must ignore a flip of its own, as its direction belongs to the holder.
        Actions(weapon).FlipEvent();
        EXPECT_FALSE(weapon.IsFlipped());
    }
}

TEST_F(WeaponSlotTest, AWeaponGetsItsFirstSortingPriorityBackWheneverItChangesHands) {
    // The keys ending in + add the listeners to those that the base object already has, so its
    // normal reactions to being equipped and dropped stay in place.
    auto& weapon = Spawned(Build(R"({"base": "weapons/mallet", "components": {
        "EquipRenderQueue": {"entity": "."},
        "MeleeBase": {"equippedEvent+": [{"target": ".", "call": "EquipRenderQueue.ChangeRenderQueueToEquipped"}],
                      "unequipEvent+": [{"target": ".", "call": "EquipRenderQueue.ChangeRenderQueueToDefault"}]}}})"))
                       .RequireComponent<WeaponBase>();
    Renderer& picture = *weapon.GetRenderer();
    const int first = picture.SortingPriority();

    // Shifted by 5 first, since a reset could not be told from doing nothing otherwise. The same
    // is done again before the drop.
    picture.SetSortingPriority(first + 5);
    _slot.EquipWeapon(weapon);
    EXPECT_EQ(picture.SortingPriority(), first);

    picture.SetSortingPriority(first + 5);
    _slot.DropWeapon(true);
    EXPECT_EQ(picture.SortingPriority(), first);
}

TEST_F(WeaponSlotTest, ASecondWeaponThrowsTheFirstAwayInTheDirectionFaced) {
    FlipHolder();
    const WeaponBase& first = Held("pistol");
    _slot.EquipWeapon(Weapon("mallet"));

    // Thrown to the left, because the holder was flipped before it took the weapon.
    EXPECT_TRUE(Near(VelocityOf(first.GetGameObject()), Vec3(-1.5f, 3, 0)));
    EXPECT_EQ(first.Holder(), nullptr);
    EXPECT_TRUE(first.IsFlipped());
    EXPECT_TRUE(first.Equippable() && first.GetCollider().IsEnabled() && Actions(first).Draggable());
    // One change for each weapon equipped; throwing the first one away is not reported separately.
    EXPECT_EQ(_listener.changes, 2);

    // The thrown weapon no longer belongs to the slot, so deleting it must leave the mallet in
    // place.
    Actions(first).DeleteEvent();
    EXPECT_EQ(_slot.CurrentWeaponType(), WeaponType::Mallet);
}

TEST_F(WeaponSlotTest, ADeletedOrDestroyedWeaponLeavesTheSlotEmpty) {
    for (const bool deleted : {true, false}) {
        WeaponBase& weapon = Held("rifle");
        // Equipping was a change as well and is taken out of the count. In the first round the
        // weapon is both deleted and destroyed, which still has to be reported just once.
        _listener.changes = 0;
        if (deleted) Actions(weapon).DeleteEvent();
        Destroy(weapon.GetGameObject());
        Frames();
        EXPECT_EQ(_slot.CurrentWeapon(), nullptr);
        EXPECT_EQ(_slot.CurrentWeaponType(), WeaponType::None);
        EXPECT_EQ(_listener.changes, 1);
    }
}

TEST_F(WeaponSlotTest, LosingTheArmDropsTheWeaponForGood) {
    const Ref<WeaponBase> weapon = Held("pistol");
    _slot.DisableWeaponUsage();
    _slot.EquipWeapon(Weapon("rifle"));
    EXPECT_EQ(_slot.CurrentWeapon(), nullptr);

    // The second character stands right on the dropped weapon with an empty hand, so a refusal can
    // only come from the weapon itself.
    const HeldWeaponManager& other = Holder(weapon->GetTransform().Position());
    Actions(*weapon).CheckForEquip();
    EXPECT_EQ(other.CurrentWeapon(), nullptr);

    // The dropped weapon disappears about 3 s later, between 2.9 and 3.1.
    Seconds(2.9);
    EXPECT_TRUE(weapon);
    Seconds(0.2);
    EXPECT_FALSE(weapon);
}

TEST_F(WeaponSlotTest, ADroppedWeaponGoesToAnEmptyHandFirstAndElseToTheNearest) {
    Held("pistol");
    const HeldWeaponManager& other = Holder({-1, 0, 0});
    // The rifle lies about 0.63 from the origin of _slot and 1.0 from that of the other. The other
    // gets the first one all the same, because its hand is empty; once both hold something,
    // distance decides and _slot swaps its pistol.
    for (const HeldWeaponManager* taker : {&other, &std::as_const(_slot)}) {
        const WeaponBase& rifle = Weapon("rifle", {-0.2f, -0.6f, 0});
        Actions(rifle).EndDragEvent();
        EXPECT_EQ(taker->CurrentWeapon(), &rifle);
    }
}

TEST_F(WeaponSlotTest, AGunEmptiesItsMagazineUnlessItMayReload) {
    auto& gun = *Held("shotgun").As<GunBase>();
    int shots = 0;
    gun.GunShotEvent.Add(&gun, [&] { ++shots; });

    // Six pulls give four shots, as the magazine holds no more. Passing false must not reload
    // either, while true below reloads and fires at once. Each shot releases six pellets and one
    // case, hence 24 and 4.
    for (int i = 0; i < 6; ++i) _slot.UseWeapon();
    _slot.UseGunAuto(false);
    EXPECT_EQ(shots, 4);
    EXPECT_EQ(FindAll("pellet").size(), 4U * 6U);
    EXPECT_EQ(FindAll("shotgun_case").size(), 4U);

    _slot.UseGunAuto(true);
    EXPECT_EQ(shots, 5);
}

TEST_F(WeaponSlotTest, AShotKicksTheHandBackWhicheverWayItFaces) {
    const GameObject& hand = Find("Gun");
    Held("shotgun");
    for (const float back : {-1.0f, 1.0f}) {
        // The speed of the previous kick is cleared so that each direction is measured alone.
        hand.RequireComponent<Rigidbody>().SetVelocity({});
        _slot.UseWeapon();
        EXPECT_GT(VelocityOf(hand).x * back, 3.0f);
        FlipHolder();
    }
}

TEST_F(WeaponSlotTest, TheGunPivotFollowsARotationOnlyWhileAsked) {
    const Transform& pivot = Find("Gun").GetTransform();
    _slot.MakeWeaponFollowParentRotation();
    Frames();
    EXPECT_NEAR(pivot.LocalEulerAngles().z, 10.0f, 0.01f);
    _slot.StopWeaponFollowParentRotation();
    Frames();
    // Following turned the pivot from its 30 degrees to the 10 of the chest. Stopping sets it to
    // 0, not back to the 30 it was built with.
    EXPECT_TRUE(Near(pivot.Right(), kRight));
}

TEST_F(WeaponSlotTest, OnlyGunsCanBeActivated) {
    EXPECT_THROW(Weapon("mallet").OnActivate(), NotImplemented);
    EXPECT_THROW(Weapon("shield").ActivateUpdate(), NotImplemented);
}

TEST_F(WeaponSlotTest, AMalletSparesItsHolderAndHitsOneVictimOfEitherFamily) {
    // A mallet that nobody holds hits nothing, and one that is held finds just its holder, which
    // does not count.
    EXPECT_FALSE(Weapon("mallet").As<MeleeBase>()->MeleeHit());
    auto& mallet = *Held("mallet").As<MeleeBase>();
    EXPECT_FALSE(mallet.MeleeHit());

    for (const char* family : {kHealth, kVeskoHealth}) {
        GameObject& near = Target({1.2f, 0}, family);
        GameObject& far = Target({0.7f, -0.85f}, family);
        // A frame without any time, so that the new targets are taken in before the blow but have
        // not moved.
        _engine->Frame(0.0);
        EXPECT_TRUE(mallet.MeleeHit());
        // One victim takes the whole 40 and the other nothing. The names do not follow the
        // distance to the holder's origin, which is 1.2 for near and about 1.1 for far.
        EXPECT_EQ(Lost(near), 40.0f);
        EXPECT_EQ(Lost(far), 0.0f);
        near.SetActive(false);
        far.SetActive(false);
    }
}

TEST_F(WeaponSlotTest, APunchSparesItsOwnLimbsAndPushesBodyParts) {
    const auto punch = [&] {
        // The mask covers all layers, so the holder's own limbs are spared by the punch itself and
        // not by their layer.
        return Blow::Punch(_slot, Find("Knuckles").RequireComponent<SphereCollider>(), kAllLayers, 15);
    };
    EXPECT_FALSE(punch());

    const auto& part = Target({1.2f, 0}, kBodyPart).RequireComponent<NotingPart>();
    EXPECT_TRUE(punch());
    EXPECT_EQ(part.wounds, 15.0f);
    EXPECT_TRUE(part.pushed);
}

TEST_F(WeaponSlotTest, AShieldTakesTheBulletsMeantForItsHolder) {
    // The pivot is straightened so that the shield stands upright between the holder and the
    // pistol, which is flipped to shoot to the left.
    Find("Gun").GetTransform().SetLocalRotation({});
    const WeaponBase& shield = Held("shield");
    WeaponBase& pistol = Weapon("pistol", {4, 0.4f, 0});
    Actions(pistol).FlipEvent();
    pistol.TryUse();
    Seconds(0.5);
    EXPECT_LT(shield.RequireComponent<VeskoPlayHealth>().CurrentHealthPercent(), 1.0f);
    EXPECT_EQ(_slot.RequireComponent<VeskoPlayHealth>().CurrentHealth(), 100.0f);
}

TEST_F(WeaponSlotTest, AVestKillsItsWearerAndThenBlowsUp) {
    const Ref<WeaponBase> vest = Held("bomber");
    const GameObject& bystander = Target({-2.5f, 0}, kHealth);
    Frames();
    _slot.UseWeapon();
    // The wearer is dead as soon as the call returns, whereas the blast needs the steps that
    // follow.
    EXPECT_TRUE(_slot.RequireComponent<Health>().IsDead());
    Steps(2);
    EXPECT_GT(Lost(bystander), 20.0f);
    EXPECT_FALSE(vest);
}

}  // namespace
}  // namespace game
