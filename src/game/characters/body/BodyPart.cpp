/*
 * Keeps the injuries of one part of a body and passes their effects on to the organism and the
 * neighbouring parts. Bullets and lasers go through Pierce, blows and fragile damage through
 * Crush; both may hide the part, damage its nerve or tear it off, and both end in Wound, which
 * raises the bleeding. Parts form a tree: nerve damage and brain control run down through
 * _connectedBodyParts, while IsOnBody looks up through _parentBodyPart. SetOrganism has to come
 * before the first hit, since wounds and blinking use _organism unchecked.
 */
#include "game/characters/body/BodyPart.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "game/characters/Blood.h"
#include "game/characters/HumanoidEntity.h"
#include "game/characters/body/Organism.h"
#include "game/core/MeanOfTwoDraws.h"
#include "game/core/NeededSettings.h"
#include "game/entities/EntityInteractionController.h"

namespace game {
namespace {

constexpr float kAbuseThatHides = 1000.0f;
constexpr float kFragileAbuseThatTears = 50.0f;
constexpr float kMaxWound = 200.0f;
// A laser hit of 100 gives a wound of at most 1, where a bullet can reach 200.
constexpr float kLaserWoundPerDamage = 0.01f;
// A blow of 100 adds 0.1, so melee damage has to pass 50,000 in total before it tears a part by
// wear alone.
constexpr float kMeleeAbusePerDamage = 0.001f;
constexpr float kMeleePushSpeed = 9.5f;
constexpr float kKnockoutPerImpulse = 0.2f;
constexpr float kWanderSharePerFrame = 0.05f;
constexpr float kBlinkSeconds = 0.1f;
const Vec2 kSecondsBetweenBlinks{1.0f, 3.0f};

/// Whether an injury that could go either way goes badly: about three times in four.
bool TurnsWorse() {
    return Random::Range(0.0f, 99.0f) < 75.0f;
}

// The drive comes in as a copy, so its other values return unchanged.
JointDrive WithSpring(JointDrive drive, float spring) {
    drive.positionSpring = spring;
    return drive;
}

}  // namespace

void BodyPart::Describe(Fields<BodyPart>& fields) {
    fields.Setting("entity", &BodyPart::_entity);
    fields.Setting("entityInteractionController", &BodyPart::_entityInteractionController);
    fields.Setting("isHead", &BodyPart::_isHead);
    fields.Setting("isParentAtJoint", &BodyPart::_isParentAtJoint);
    fields.Setting("parentBodyPart", &BodyPart::_parentBodyPart);
    fields.Setting("connectedBodyParts", &BodyPart::_connectedBodyParts);
    fields.Setting("isSevered", &BodyPart::_isSevered);
    fields.Setting("isNervDamaged", &BodyPart::_isNervDamaged);
    fields.Setting("abuse", &BodyPart::_abuse, Range::AtLeast(0.0));
    fields.Setting("fragileAbuse", &BodyPart::_fragileAbuse, Range::AtLeast(0.0));
    fields.Setting("blood", &BodyPart::_blood, Range::AtLeast(0.0));
    fields.State("bleeding", &BodyPart::_bleeding);
    fields.Setting("maxBleeding", &BodyPart::_maxBleeding, Range::AtLeast(0.0));
    fields.Setting("collapseOnDrag", &BodyPart::_collapseOnDrag);
    fields.Setting("cJoint", &BodyPart::_cJoint);
    fields.Setting("hJoint", &BodyPart::_hJoint);
    fields.Setting("knockoutPower", &BodyPart::_knockoutPower, Range::AtLeast(0.0));
    fields.Setting("defaultForce", &BodyPart::_defaultForce, Range::AtLeast(0.0));
    fields.Setting("randomTargetPosition", &BodyPart::_randomTargetPosition);
    fields.Setting("randomTargetPositionTimerD2", &BodyPart::_randomTargetPositionTimerD2, Range::AtLeast(0.0));
    fields.Setting("randomTargetPositionD1", &BodyPart::_randomTargetPositionD1);
    fields.Setting("randomTargetPositionD2", &BodyPart::_randomTargetPositionD2);
    fields.State("newTargetPosition", &BodyPart::_newTargetPosition);
    fields.Setting("randomEyesBlinking", &BodyPart::_randomEyesBlinking);
    fields.Setting("face", &BodyPart::_face);
    fields.Setting("faceNormal", &BodyPart::_faceNormal);
    fields.Setting("faceClosed", &BodyPart::_faceClosed);
    fields.Setting("faceDead", &BodyPart::_faceDead);
    fields.Operation("BodyPartDamageFragile", &BodyPart::BodyPartDamageFragile);
    fields.Operation("tornOff", &BodyPart::tornOff);
    fields.Operation("damageNerv", &BodyPart::damageNerv);
    fields.Operation("setBleeding", &BodyPart::setBleeding);
    fields.Operation("setCurrentBrainControl", &BodyPart::setCurrentBrainControl);
}

void BodyPart::BodyPartHitByBullet(const RaycastHit& hitInfo) {
    TakeBulletWound();
    SpawnBlood(hitInfo.point, hitInfo.normal);
}

void BodyPart::BodyPartHitByLaser(float damage, const Vec3& /*hitPoint*/, const Vec3& /*hitNormal*/) {
    Pierce(kLaserWoundPerDamage * damage);
}

void BodyPart::BodyPartDamageMelee(float damageAmount, const Vec3& pos, const Vec3& normal, bool addForce) {
    if (addForce) {
        // The push goes against the normal, and as a velocity change it does not depend on the
        // part's mass.
        RequireComponent<Rigidbody>().AddForceAtPosition(-kMeleePushSpeed * normal, pos, ForceMode::VelocityChange);
    }
    Crush(kMeleeAbusePerDamage * damageAmount);
    SpawnBlood(InOwnPlane(pos), normal);
}

void BodyPart::KnockOut(float knockEffect) {
    _organism->collapse(knockEffect);
}

void BodyPart::BodyPartDamageFragile(float damageAmount, const Collision& collision) {
    // The amount counts in full here, without the melee factor, so a single 51 already passes the
    // tearing limit. The injury stands even without a contact; only the blood needs one.
    Crush(damageAmount);
    if (collision.contacts.empty()) return;
    SpawnBlood(InOwnPlane(collision.contacts.front().point), collision.contacts.front().normal);
}

void BodyPart::TakeBulletWound() {
    Pierce(kMaxWound);
}

void BodyPart::tornOff() {
    // Without this a second tear would make the parent bleed again.
    if (_isSevered) return;
    // A limb that breaks up further after it came off has left the body with all its blood already.
    if (IsOnBody()) _organism->LoseLimb(calcBlood(), calcBleed());
    // The flag is set after the loss is reported, because IsOnBody is false for a severed part and
    // the organism would then not hear of it.
    _isSevered = true;
    damageNerv();
    // Adding the parent's whole maximum brings it to its cap, whatever it bled before. The head
    // counts as the top of the body and passes nothing on.
    if (!_isHead && _parentBodyPart) _parentBodyPart->setBleeding(_parentBodyPart->_maxBleeding);
}

// The damage spreads to the parts below, because their control comes through this one. The
// recursion relies on CheckTree having ruled out circles.
void BodyPart::damageNerv() {
    _isNervDamaged = true;
    for (const Ref<BodyPart>& part : _connectedBodyParts) {
        if (part) part->damageNerv();
    }
}

void BodyPart::setBleeding(float bleedingAdd) {
    const float bleeding = std::min(_maxBleeding, _bleeding + bleedingAdd);
    // The organism gets the real change, not the amount asked for: with a maximum of 50, a part at
    // 40 that takes 30 more reports 10.
    _organism->ChangeBleeding(bleeding - _bleeding);
    _bleeding = bleeding;
}

void BodyPart::setCurrentBrainControl(float control) {
    // The controller is read only for parts that collapse on a drag, the ones for which OnValidate
    // asks for it.
    const bool dangles = _collapseOnDrag && _entityInteractionController->IsDragging();
    SetJointStrength(dangles ? 0.0f : _defaultForce * control);
    for (const Ref<BodyPart>& part : _connectedBodyParts) {
        // A damaged nerve cuts control off below this part, while its own joint keeps the strength
        // set above. With a control of 0.5 and a default force of 200 that is 100.
        if (part) part->setCurrentBrainControl(_isNervDamaged ? 0.0f : control);
    }
}

void BodyPart::SetOrganism(Organism& organism) {
    _organism = organism;
}

void BodyPart::OnValidate() {
    // References left empty are filled from the parents first, so the checks below complain only
    // if that finds nothing.
    if (!_entity) _entity = GetComponentInParent<HumanoidEntity>();
    if (!_entityInteractionController)
        _entityInteractionController = GetComponentInParent<EntityInteractionController>();
    if (_randomEyesBlinking && !_face) throw ContentError("a part that blinks needs its face");
    CheckTree();

    // A lone piece may do without an entity, but its face and its tree are still checked.
    if (IsLonePiece(*this)) return;
    if (!_entity) throw ContentError("a body part needs its entity");
    if (_collapseOnDrag && !_entityInteractionController) {
        throw ContentError("a part that collapses on a drag needs its entityInteractionController");
    }
}

// The walks up to the head and down to the hands and feet must come to an end.
void BodyPart::CheckTree() const {
    std::vector<const BodyPart*> above{this};
    // The walk ends at the head even if that has a parent, just as IsOnBody does.
    for (const BodyPart* part = this; !part->_isHead && part->_parentBodyPart;) {
        part = part->_parentBodyPart.Get();
        if (std::ranges::find(above, part) != above.end()) {
            throw ContentError("the parents of a body part run in a circle");
        }
        above.push_back(part);
    }

    std::vector<const BodyPart*> below;
    std::vector<const BodyPart*> pending{this};
    while (!pending.empty()) {
        const BodyPart* part = pending.back();
        pending.pop_back();
        // Meeting a part twice means a circle or two parents. A circle would keep the recursive
        // walks from ending, and a shared part would have its blood counted twice.
        if (std::ranges::find(below, part) != below.end()) {
            throw ContentError("the parts connected below a body part do not form a tree");
        }
        below.push_back(part);
        for (const Ref<BodyPart>& next : part->_connectedBodyParts) {
            if (next) pending.push_back(next.Get());
        }
    }
}

void BodyPart::Update() {
    // The hinge is tested on each frame because Tear can destroy it during play.
    if (_randomTargetPosition && _hJoint) Wander();
    if (_randomEyesBlinking) Blink();
}

void BodyPart::OnCollisionEnter(const Collision& collision) {
    const float impulse = glm::length(collision.impulse);
    // The strength of the knockout grows with the impact: an impulse of 50 against a
    // _knockoutPower of 40 gives 10.
    if (impulse > _knockoutPower) KnockOut(kKnockoutPerImpulse * impulse);
}

// The order makes a piercing hit act on earlier injuries. Wear is judged before this wound is
// added, and the tear is drawn before the nerve is strained, so a nerve damaged by this hit can
// cost the part only at a later one.
void BodyPart::Pierce(float maxBleedingAdd) {
    HideIfWorn(_abuse);
    if (_isNervDamaged && TurnsWorse()) Tear();
    StrainNerve();
    _abuse += Wound(maxBleedingAdd);
}

// Here the new damage counts at once: wear is added first and the nerve strained before the tear,
// so one blow can damage the nerve and tear the part off. The drawn wound adds to the bleeding but
// not to _abuse.
void BodyPart::Crush(float fragileAbuse) {
    _fragileAbuse += fragileAbuse;
    HideIfWorn(_fragileAbuse);
    StrainNerve();
    if ((_isNervDamaged && TurnsWorse()) || _fragileAbuse > kFragileAbuseThatTears) Tear();
    Wound(kMaxWound);
}

void BodyPart::HideIfWorn(float abuse) {
    // A piece that has come off may vanish at each further hit, while a part that is not severed
    // has to be worn past the limit.
    if ((_isSevered && TurnsWorse()) || abuse > kAbuseThatHides) GetGameObject().SetActive(false);
}

void BodyPart::StrainNerve() {
    // Nothing happens up to half the maximum: with 50, a bleeding of 25 is not yet enough. Beyond
    // that the head's nerve goes without a draw.
    if (_bleeding > 0.5f * _maxBleeding && (_isNervDamaged || _isHead || TurnsWorse())) damageNerv();
}

void BodyPart::Tear() {
    // A part with no joint to break cannot be torn off.
    if (!_hJoint && !_cJoint && !_isParentAtJoint) return;
    // _isParentAtJoint tells whose hinge has to go: this part's own if it is set, the parent's if
    // not.
    const BodyPart* hingeOwner = _isParentAtJoint ? this : _parentBodyPart.Get();
    if (hingeOwner != nullptr && hingeOwner->_hJoint) Destroy(*hingeOwner->_hJoint);
    tornOff();
}

float BodyPart::Wound(float maxBleedingAdd) {
    const float wound = Random::Range(0.0f, maxBleedingAdd);
    // For the head the size of the draw does not matter: even a slight wound brings full bleeding
    // and kills the brain. The draw is still returned, and Pierce adds it to the wear.
    setBleeding(_isHead ? _maxBleeding : wound);
    if (_isHead) _organism->KillBrain();
    return wound;
}

void BodyPart::SpawnBlood(const Vec3& position, const Vec3& normal) {
    _entity->SpawnBlood(GetTransform(), position, BloodRotation(normal, GetTransform()));
}

// Adds up the given field over this part and what still hangs on it. With an arm of 3, a forearm
// of 2 and a severed hand of 1 the sum is 5. The part that the call starts from counts even if it
// is severed itself.
float BodyPart::SumBelow(float BodyPart::* quantity) const {
    float sum = this->*quantity;
    for (const Ref<BodyPart>& part : _connectedBodyParts) {
        if (part && !part->_isSevered) sum += part->SumBelow(quantity);
    }
    return sum;
}

bool BodyPart::IsOnBody() const {
    // One severed part on the way up is enough to be off the body, so a hand is gone once its
    // forearm is, though its own flag stays unset.
    return !_isSevered && (_isHead || !_parentBodyPart || _parentBodyPart->IsOnBody());
}

void BodyPart::SetJointStrength(float strength) {
    // The three drives get the same strength, so it holds whichever of them the joint uses.
    if (_cJoint) {
        _cJoint->SetSlerpDrive(WithSpring(_cJoint->SlerpDrive(), strength));
        _cJoint->SetAngularXDrive(WithSpring(_cJoint->AngularXDrive(), strength));
        _cJoint->SetAngularYZDrive(WithSpring(_cJoint->AngularYZDrive(), strength));
    }
    if (_hJoint) {
        JointSpring spring = _hJoint->Spring();
        spring.spring = strength;
        _hJoint->SetSpring(spring);
    }
}

void BodyPart::Wander() {
    _randomTargetPositionTimer -= Time::Delta();
    if (_randomTargetPositionTimer < 0.0f) {
        _randomTargetPositionTimer = MeanOfTwoDraws(_randomTargetPositionTimerD2);
        _newTargetPosition = MeanOfTwoDraws(_randomTargetPositionD1, _randomTargetPositionD2);
    }
    JointSpring spring = _hJoint->Spring();
    // Each frame covers a twentieth of what is left: from 0 towards 10 the target moves to 0.5 and
    // then to 0.975. Only the target changes, so the strength from SetJointStrength stays.
    spring.targetPosition = Lerp(spring.targetPosition, _newTargetPosition, kWanderSharePerFrame);
    _hJoint->SetSpring(spring);
}

void BodyPart::Blink() {
    // The timer runs up from a negative wait: below zero the eyes are open, and from zero until
    // just past 0.1 seconds they are closed. A wait of 2 seconds is stored as -2.
    _randomEyesBlinkingTimer += Time::Delta();
    // The timer goes on while the character is out, so blinking simply resumes when it wakes.
    if (_organism->isDead() || !_organism->isConscious()) {
        _face->SetSprite(_faceDead);
    } else {
        _face->SetSprite(_randomEyesBlinkingTimer < 0.0f ? _faceNormal : _faceClosed);
    }
    if (_randomEyesBlinkingTimer > kBlinkSeconds) _randomEyesBlinkingTimer = -MeanOfTwoDraws(kSecondsBetweenBlinks);
}

}  // namespace game
