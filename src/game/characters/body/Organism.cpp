/*
 * Keeps one pool of blood and one consciousness timer for a whole body and turns them, frame by
 * frame, into the control given to the head. Wounds, lost limbs and knockouts change the sums
 * through small methods between updates. Update brings the sums back into range, or kills the
 * health once the body is dead.
 */
#include "game/characters/body/Organism.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/characters/body/BodyPart.h"
#include "game/health/Health.h"

namespace game {
namespace {

constexpr float kRecoveryPerSecond = 0.5f;
constexpr float kFaintingBloodShare = 0.2f;
constexpr float kMaxBleedingPerBlood = 1000.0f;

}  // namespace

void Organism::Describe(Fields<Organism>& fields) {
    fields.Setting("health", &Organism::_health);
    fields.Setting("knockOut", &Organism::_knockOut, Range::Fraction());
    fields.Setting("bodyParts", &Organism::_bodyParts);
    fields.Setting("head", &Organism::_head);
    fields.Setting("isBrainDead", &Organism::_isBrainDead);
    fields.Setting("maxBlood", &Organism::_maxBlood, Range::Above(0.0));
    fields.Setting("curBlood", &Organism::_curBlood, Range::AtLeast(0.0));
    fields.Setting("bleeding", &Organism::_bleeding, Range::AtLeast(0.0));
    fields.Setting("timer", &Organism::_timer);
    fields.Operation("collapse", &Organism::collapse);
}

void Organism::collapse(float knockEffect) {
    // The timer climbs by 0.5 per second, so a knockEffect of 5 takes 10 seconds to wear off. A
    // weaker one of 2 that comes at -4 changes nothing.
    _timer = std::min(_timer, -knockEffect);
}

bool Organism::isConscious() const {
    return _timer > 0.0f && _curBlood > kFaintingBloodShare * _maxBlood;
}

void Organism::LoseLimb(float fullBlood, float bleeding) {
    // With 2500 of 5000 blood left, a limb that holds 250 when full takes 125.
    _curBlood -= fullBlood * (_curBlood / _maxBlood);
    _bleeding -= bleeding;
}

// A part learns of its organism from this list, and cannot bleed or faint without one.
void Organism::OnValidate() {
    if (!_health || !_head) throw ContentError("an organism needs its health and its head");
    for (const BodyPart* part : GetComponentsInChildren<BodyPart>(Inactive::Include)) {
        if (std::ranges::none_of(_bodyParts, [part](const Ref<BodyPart>& listed) { return listed.Get() == part; })) {
            throw ContentError("the body part " + part->GetGameObject().Name() + " is not among bodyParts");
        }
    }
    if (std::ranges::any_of(_bodyParts, [](const Ref<BodyPart>& part) { return !part; })) {
        throw ContentError("a body part is missing");
    }
}

void Organism::Awake() {
    Physics3D::IgnoreCollisions(GetComponentsInChildren<Collider>());
    for (const Ref<BodyPart>& part : _bodyParts) part->SetOrganism(*this);
}

void Organism::Update() {
    if (isDead()) {
        // Disabling itself keeps later updates from killing the health again.
        SetEnabled(false);
        _health->Kill(DamageType::Regular);
        return;
    }

    _timer += kRecoveryPerSecond * Time::Delta();
    // Clamped before it is used below, so that a sum gone negative cannot add blood.
    _bleeding = Clamp(_bleeding, 0.0f, kMaxBleedingPerBlood * _maxBlood);
    _curBlood = Clamp(_curBlood - Time::Delta() * _bleeding, 0.0f, _maxBlood);
    // The share of blood left caps the timer: at a timer of 1.4 and 2500 of 5000 blood the curve
    // is read at 0.5. During a knockout it is read at 0.
    _head->setCurrentBrainControl(_knockOut.Evaluate(Clamp(_timer, 0.0f, _curBlood / _maxBlood)));
}

}  // namespace game
