// The part of `BehaviourCustomPuppet` that turns hits and collisions into lost pinning, and its boosts against that.

#include "engine/puppet/MuscleCollisionBroadcaster.h"
#include "engine/puppet/PuppetSettings.h"
#include "engine/puppet/Puppets.h"
#include "game/ragdoll3d/BehaviourCustomPuppet.h"

namespace game {
namespace {

constexpr float kImpulseScale = 0.3f;

/// Small knocks count for less the more puppets there are, if the scene asks for it.
float CrowdFactor() {
    const Ref<PuppetSettings>& settings = PuppetSettings::Instance;
    // With 4 active puppets and a setting of 0.5 the factor is 1 + 4 * 0.5 = 3, so a threshold of
    // 2 becomes 6. Without settings it stays 1.
    return 1.0f +
           (settings ? static_cast<float>(Puppets::ActiveCount()) * settings->activePuppetCollisionThresholdMlp : 0.0f);
}

/// Above 1 for a boosted muscle of another puppet.
float ImpulseMlpOf(const Rigidbody* body) {
    const auto* broadcaster = body != nullptr ? body->GetComponent<MuscleCollisionBroadcaster>() : nullptr;
    // Bodies that belong to no puppet hit with their plain impulse.
    if (broadcaster == nullptr || broadcaster->GetPuppet() == nullptr) return 1.0f;
    const auto& muscles = broadcaster->GetPuppet()->Muscles();
    const int index = broadcaster->MuscleIndex();
    return index >= 0 && index < std::ssize(muscles) ? muscles[index].state.impulseMlp : 1.0f;
}

}  // namespace

void BehaviourCustomPuppet::OnMuscleHitBehaviour(const MuscleHit& hit) {
    // A direct hit goes through no threshold and no `IsIgnored`. The body is made dynamic below
    // before the force is added, because a kinematic body does not respond to forces.
    if (_masterProps.normalMode == NormalMode::Kinematic) GetPuppet().SetMode(PuppetMode::Active);
    UnPin(hit.muscleIndex, hit.unPin);
    Rigidbody& body = Muscles()[hit.muscleIndex].Body();
    body.SetKinematic(false);
    body.AddForceAtPosition(hit.force, hit.position);
}

void BehaviourCustomPuppet::OnMuscleCollisionBehaviour(const MuscleCollision& collision) {
    // Listeners hear even the collisions that are then ignored. They may change the puppet, so
    // `IsIgnored` checks the muscle index only after them.
    OnCollision.Raise(collision);
    if (IsIgnored(collision)) return;

    float threshold = _collisionThreshold;
    float impulse = GetImpulse(collision, threshold);
    // The other body's boost is applied after this test, so it worsens a hit but cannot lift a
    // weak one over the threshold: 1.5 against 2 is dropped even with a boost of 10.
    if (impulse <= threshold * CrowdFactor()) return;

    ++_collisions;
    impulse *= ImpulseMlpOf(collision.collision.rigidbody);
    OnCollisionImpulse.Raise(collision, impulse);
    if (Activate(collision.collision, impulse)) GetPuppet().SetMode(PuppetMode::Active);
    UnPin(collision.muscleIndex, impulse);
}

bool BehaviourCustomPuppet::IsIgnored(const MuscleCollision& collision) {
    if (!IsEnabled() || _state == State::Unpinned || _collisions > _maxCollisions) return true;
    if (collision.muscleIndex >= std::ssize(Muscles())) return true;  // a listener has severed it

    const Muscle& muscle = Muscles()[collision.muscleIndex];
    const int layer = collision.collision.collider->Layer();
    if (!_collisionLayers.Contains(layer)) return true;
    // Feet touch the ground whenever the puppet stands, and other muscles do while it rises;
    // neither may cost it pinning.
    if (_groundLayers.Contains(layer) && (_state == State::GetUp || muscle.group == MuscleGroup::Foot)) return true;

    Puppet& puppet = GetPuppet();
    const Rigidbody* other = collision.collision.rigidbody;
    const bool restsKinematic = _masterProps.normalMode == NormalMode::Kinematic;
    // A collider without a rigidbody is static scenery. It is ignored only while a kinematic
    // puppet is at rest and may not be woken by such things.
    if (other == nullptr) return restsKinematic && !puppet.IsActive() && !_masterProps.activateOnStaticCollisions;
    if (!muscle.Body().IsKinematic() || !other->IsKinematic()) return false;
    // This check has a side effect: the touch of two kinematic bodies wakes a resting puppet,
    // though the collision itself still takes no pinning.
    if (restsKinematic && puppet.Mode() == PuppetMode::Kinematic) puppet.SetMode(PuppetMode::Active);
    return true;
}

float BehaviourCustomPuppet::GetImpulse(const MuscleCollision& collision, float& threshold) const {
    const float mass = Muscles()[collision.muscleIndex].Body().Mass();
    // The squared impulse makes a hit of twice the strength count four times. An impulse of length
    // 10 on a mass of 5 gives 100 / 5 * 0.3 = 6.
    const float impulse = SqrLength(collision.collision.impulse) / mass * kImpulseScale;
    // The first entry with the layer wins, so their order matters. Its threshold replaces the
    // general one for the caller, and its multiplier divides the impulse: 6 becomes 3 with a
    // multiplier of 2. A multiplier of 0 yields infinity, which passes every finite threshold.
    for (const CollisionResistanceMultiplier& entry : _collisionResistanceMultipliers) {
        if (!entry.layers.Contains(collision.collision.collider->Layer())) continue;
        threshold = entry.collisionThreshold;
        return entry.multiplier > 0.0f ? impulse / entry.multiplier : kInfinity;
    }
    return impulse;
}

bool BehaviourCustomPuppet::Activate(const Collision& collision, float impulse) const {
    return _masterProps.normalMode == NormalMode::Kinematic && GetPuppet().Mode() == PuppetMode::Kinematic &&
           _masterProps.activateOnImpulse <= impulse &&
           (collision.rigidbody != nullptr || _masterProps.activateOnStaticCollisions);
}

void BehaviourCustomPuppet::NoteCollision() {
    _hasCollidedSinceGetUp = true;
    _lastCollisionTime = Time::Now();
}

void BehaviourCustomPuppet::UnPin(int muscleIndex, float unpin) {
    const std::span<Muscle> muscles = Muscles();
    if (muscleIndex >= std::ssize(muscles)) return;
    // The struck muscle's properties decide how far the hit spreads; each muscle it reaches then
    // resists with its own.
    const MuscleProps& props = GetProps(muscles[muscleIndex].group);
    for (int i = 0; i < std::ssize(muscles); ++i) {
        const float falloff = GetFalloff(i, muscleIndex, props.unpinParents, props.unpinChildren, props.unpinGroup);
        // Muscles without a share are skipped because infinity times 0 is NaN, not 0.
        if (falloff > 0.0f) UnPinMuscle(muscles[i], unpin * falloff);  // `unpin` may be infinite
    }
    NoteCollision();
}

void BehaviourCustomPuppet::UnPinMuscle(Muscle& muscle, float unpin) const {
    MuscleState& state = muscle.state;
    // The negated comparison turns away NaN too. Leaving at full immunity also keeps an infinite
    // hit from being multiplied by 0 below.
    if (!(unpin > 0.0f) || state.immunity >= 1.0f || !muscle.IsConnected()) return;
    const MuscleProps& props = GetProps(muscle.group);
    const float resistance = props.collisionResistance *
                             _collisionResistance.Evaluate(glm::length(muscle.TargetVelocity())) *
                             GetUpFactor(muscle, _getUpCollisionResistanceMlp);
    // For example, a hit of 1.5 against a resistance of 3 with an immunity of 0.5 takes 1.5 / 3 *
    // 0.5 = 0.25, so a multiplier of 1 falls to 0.75. An infinite hit leaves `minPinWeight`.
    state.pinWeightMlp =
        std::max(state.pinWeightMlp - unpin / resistance * (1.0f - state.immunity), props.minPinWeight);
}

float BehaviourCustomPuppet::GetFalloff(int muscle, int origin, float parents, float children, float group) const {
    if (muscle == origin) return 1.0f;
    const Puppet& puppet = GetPuppet();
    // The share is applied once per degree of kinship: 0.5 over two degrees leaves 0.25. Whatever
    // is not a child of the origin, a sibling branch included, takes the share for parents.
    const float falloff = std::pow(puppet.IsChild(muscle, origin) ? children : parents,
                                   static_cast<float>(puppet.KinshipDegree(muscle, origin)));
    const bool shares = group > 0.0f && InOneGroup(Muscles()[muscle].group, Muscles()[origin].group);
    // A shared group can only raise the result: a group share of 0.6 lifts 0.25 to 0.6, but leaves
    // 0.8 alone.
    return shares ? std::max(falloff, group) : falloff;
}

bool BehaviourCustomPuppet::InOneGroup(MuscleGroup a, MuscleGroup b) const {
    return a == b || std::ranges::any_of(_groupOverrides,
                                         [&](const auto& entry) { return entry.Contains(a) && entry.Contains(b); });
}

// Boosts

void BehaviourCustomPuppet::Boost(float immunity, float impulseMlp) {
    BoostImmunity(immunity);
    BoostImpulseMlp(impulseMlp);
}

void BehaviourCustomPuppet::Boost(int muscle, float immunity, float impulseMlp, float boostParents,
                                  float boostChildren) {
    BoostImmunity(muscle, immunity, boostParents, boostChildren);
    BoostImpulseMlp(muscle, impulseMlp, boostParents, boostChildren);
}

void BehaviourCustomPuppet::BoostImmunity(float immunity) {
    if (immunity < 0.0f) return;
    // Shares of 1 stay 1 over any number of joints, so starting from muscle 0 gives every muscle
    // the full value.
    BoostImmunity(0, immunity, 1.0f, 1.0f);
}

void BehaviourCustomPuppet::BoostImmunity(int muscle, float immunity, float boostParents, float boostChildren) {
    Raise(&MuscleState::immunity, immunity, muscle, boostParents, boostChildren);
}

void BehaviourCustomPuppet::BoostImpulseMlp(float impulseMlp) {
    BoostImpulseMlp(0, impulseMlp, 1.0f, 1.0f);
}

void BehaviourCustomPuppet::BoostImpulseMlp(int muscle, float impulseMlp, float boostParents, float boostChildren) {
    Raise(&MuscleState::impulseMlp, impulseMlp, muscle, boostParents, boostChildren);
}

void BehaviourCustomPuppet::Raise(float MuscleState::* boost, float value, int origin, float parents, float children) {
    _hasBoosted = true;
    if (origin < 0 || origin >= std::ssize(Muscles())) return;
    for (int i = 0; i < std::ssize(Muscles()); ++i) {
        // Boosts do not add up; the stronger one stays. Raising 0.8 by 0.5 leaves 0.8. Negative
        // shares are taken as 0, since their powers would change sign from joint to joint.
        float& present = Muscles()[i].state.*boost;
        present = std::max(present, value * GetFalloff(i, origin, std::max(parents, 0.0f), std::max(children, 0.0f)));
    }
}

void BehaviourCustomPuppet::FadeBoosts(float deltaTime) {
    // Immunity falls by a fixed amount, the impulse multiplier by a share of what exceeds 1. With
    // a fade of 0.02, an immunity of 0.5 becomes 0.48 and a multiplier of 3 becomes 2.96.
    ForConnectedMuscles([fade = deltaTime * _boostFalloff](Muscle& muscle) {
        muscle.state.immunity = MoveTowards(muscle.state.immunity, 0.0f, fade);
        muscle.state.impulseMlp = Lerp(muscle.state.impulseMlp, 1.0f, fade);
    });
}

}  // namespace game
