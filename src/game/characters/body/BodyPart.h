#pragma once

#include <vector>

#include "engine/physics3d/ConfigurableJoint.h"
#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {

class EntityInteractionController;
class HumanoidEntity;
class Organism;

/// One limb of an `Organism`: it holds its joint with a spring, bleeds, loses its nerve and comes off.
/// The parts form a tree that starts at the head.
class BodyPart : public Component, public IBodyPart, public ICollisionListener, public IJointBreakListener {
public:
    static void Describe(Fields<BodyPart>& fields);

    void BodyPartHitByBullet(const RaycastHit& hitInfo) override;
    void BodyPartHitByLaser(float damage, const Vec3& hitPoint, const Vec3& hitNormal) override;
    void BodyPartDamageMelee(float damageAmount, const Vec3& pos, const Vec3& normal, bool addForce) override;
    void KnockOut(float knockEffect) override;
    void BodyPartDamageFragile(float damageAmount, const Collision& collision);
    /// A bullet's wound without its blood effect.
    void TakeBulletWound();

    /// Takes this part and all below it from the body's blood; only the first call counts.
    void tornOff();
    void damageNerv();
    /// Of this part and all that still hang below it.
    float calcBlood() const { return SumBelow(&BodyPart::_blood); }
    float calcBleed() const { return SumBelow(&BodyPart::_bleeding); }
    void setBleeding(float bleedingAdd);
    /// How firmly this part and those below it hold their joints, from 0 to 1.
    void setCurrentBrainControl(float control);

    bool IsSevered() const { return _isSevered; }
    bool IsNervDamaged() const { return _isNervDamaged; }
    void SetOrganism(Organism& organism);

private:
    void OnValidate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnJointBreak(float /*force*/) override { tornOff(); }

    void Pierce(float maxBleedingAdd);
    void Crush(float fragileAbuse);
    void HideIfWorn(float abuse);
    void StrainNerve();
    void Tear();
    /// Opens a wound of a random size and returns that size. On the head it is fatal.
    float Wound(float maxBleedingAdd);
    void SpawnBlood(const Vec3& position, const Vec3& normal);
    Vec3 InOwnPlane(const Vec3& point) const { return {point.x, point.y, GetTransform().Position().z}; }

    void CheckTree() const;
    float SumBelow(float BodyPart::* quantity) const;
    bool IsOnBody() const;
    void SetJointStrength(float strength);
    void Wander();
    void Blink();

    // The nearest ones above this part unless set.
    Ref<HumanoidEntity> _entity;
    Ref<EntityInteractionController> _entityInteractionController;

    Ref<Organism> _organism;
    bool _isHead = false;
    bool _isParentAtJoint = false;  // the hinge that tears is this part's own, not its parent's
    Ref<BodyPart> _parentBodyPart;
    std::vector<Ref<BodyPart>> _connectedBodyParts;

    bool _isSevered = false;
    bool _isNervDamaged = false;
    float _abuse = 0.0f;         // from bullets and lasers
    float _fragileAbuse = 0.0f;  // from impacts and blows
    float _blood = 250.0f;
    float _bleeding = 0.0f;  // blood per second
    float _maxBleeding = 32.0f;

    bool _collapseOnDrag = false;
    Ref<ConfigurableJoint> _cJoint;
    Ref<HingeJoint> _hJoint;
    float _knockoutPower = 5.0f;   // a contact with a greater impulse knocks the body out
    float _defaultForce = 600.0f;  // the joint's spring at full control

    bool _randomTargetPosition = false;  // the hinge sways
    Vec2 _randomTargetPositionTimerD2;   // range of seconds between two targets
    Vec2 _randomTargetPositionD1;        // a target is the mean of a draw from each of these ranges of degrees
    Vec2 _randomTargetPositionD2;
    float _newTargetPosition = 0.0f;
    float _randomTargetPositionTimer = 0.0f;

    bool _randomEyesBlinking = false;  // this part shows the face
    Ref<SpriteRenderer> _face;
    const Sprite* _faceNormal = nullptr;
    const Sprite* _faceClosed = nullptr;
    const Sprite* _faceDead = nullptr;
    float _randomEyesBlinkingTimer = 0.0f;  // the eyes are open while it is negative
};

}  // namespace game
