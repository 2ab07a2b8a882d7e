#include "game/characters/body/Organism.h"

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
    fields.Setting("knockOut", &Organism::_knockOut);
    fields.Setting("bodyParts", &Organism::_bodyParts);
    fields.Setting("head", &Organism::_head);
    fields.Setting("isBrainDead", &Organism::_isBrainDead);
    fields.Setting("maxBlood", &Organism::_maxBlood);
    fields.Setting("curBlood", &Organism::_curBlood);
    fields.Setting("bleeding", &Organism::_bleeding);
    fields.Setting("timer", &Organism::_timer);
    fields.Operation("collapse", &Organism::collapse);
}

void Organism::collapse(float knockEffect) {
    _timer = std::min(_timer, -knockEffect);
}

bool Organism::isConscious() const {
    return _timer > 0.0f && _curBlood > kFaintingBloodShare * _maxBlood;
}

void Organism::LoseLimb(float fullBlood, float bleeding) {
    _curBlood -= fullBlood * (_curBlood / _maxBlood);
    _bleeding -= bleeding;
}

void Organism::Awake() {
    Physics3D::IgnoreCollisions(GetComponentsInChildren<Collider>());
    for (const Ref<BodyPart>& part : _bodyParts) part->SetOrganism(*this);
}

void Organism::Update() {
    if (isDead()) {
        SetEnabled(false);
        _health->Kill(DamageType::Regular);
        return;
    }

    _timer += kRecoveryPerSecond * Time::Delta();
    _bleeding = Clamp(_bleeding, 0.0f, kMaxBleedingPerBlood * _maxBlood);
    _curBlood = Clamp(_curBlood - Time::Delta() * _bleeding, 0.0f, _maxBlood);
    _head->setCurrentBrainControl(_knockOut.Evaluate(Clamp(_timer, 0.0f, _curBlood / _maxBlood)));
}

}  // namespace game
