/*
 * Runs the balance of a 3D puppet whose muscles are pinned to an animated target. While it is
 * Puppet or GetUp, physics steps let the pins regain strength; while it is Unpinned they are held
 * at zero until getting up is allowed. A recent collision opens a window in which a muscle too far
 * from its target knocks the puppet down. The frame hooks choose how much of the body is shown
 * and, during a get-up, blend the target from the sampled lying pose into the animation. Physics
 * and frame hooks meet in the muscle weights, the timers and the stored get-up position.
 */
#include "game/ragdoll3d/BehaviourCustomPuppet.h"

#include "engine/async/Ease.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"

namespace game {
namespace {

// Mapping weight gained per second by a dead puppet, so going from 0 to 1 takes 0.2 s whatever the
// blend speed in the settings.
constexpr float kDeadMappingSpeed = 5.0f;
constexpr float kCollisionMemory = 3.0f;  // seconds after a hit in which the puppet can be knocked out
constexpr float kLegPinCeiling = 5.0f;    // no muscle is pinned more than this many times as firmly as the legs

}  // namespace

void BehaviourCustomPuppet::MasterProps::Describe(Fields<MasterProps>& fields) {
    fields.Setting("normalMode", &MasterProps::normalMode);
    fields.Setting("mappingBlendSpeed", &MasterProps::mappingBlendSpeed, Range::AtLeast(0));
    fields.Setting("activateOnStaticCollisions", &MasterProps::activateOnStaticCollisions);
    fields.Setting("activateOnImpulse", &MasterProps::activateOnImpulse);
}

void BehaviourCustomPuppet::Describe(Fields<BehaviourCustomPuppet>& fields) {
    using Self = BehaviourCustomPuppet;
    fields.Setting("masterProps", &Self::_masterProps);
    fields.Setting("groundLayers", &Self::_groundLayers);
    fields.Setting("collisionLayers", &Self::_collisionLayers);
    fields.Setting("collisionThreshold", &Self::_collisionThreshold);
    fields.Setting("collisionResistance", &Self::_collisionResistance, Range::AtLeast(0));
    fields.Setting("collisionResistanceMultipliers", &Self::_collisionResistanceMultipliers);
    fields.Setting("maxCollisions", &Self::_maxCollisions, Range::AtLeast(0));
    fields.Setting("regainPinSpeed", &Self::_regainPinSpeed, Range::AtLeast(0));
    fields.Setting("boostFalloff", &Self::_boostFalloff, Range::AtLeast(0));
    fields.Setting("defaults", &Self::_defaults);
    fields.Setting("groupOverrides", &Self::_groupOverrides);
    fields.Setting("knockOutDistance", &Self::_knockOutDistance, Range::AtLeast(0));
    // A share of the balanced muscles' weight.
    fields.Setting("unpinnedMuscleWeightMlp", &Self::_unpinnedMuscleWeightMlp, Range::Fraction());
    fields.Setting("maxRigidbodyVelocity", &Self::_maxRigidbodyVelocity, Range::AtLeast(0));
    fields.Setting("pinWeightThreshold", &Self::_pinWeightThreshold);
    fields.Setting("unpinnedMuscleKnockout", &Self::unpinnedMuscleKnockout);
    fields.Setting("dropProps", &Self::_dropProps);
    fields.Setting("canGetUp", &Self::canGetUp);
    fields.Setting("canUpdate", &Self::canUpdate);
    fields.Setting("getUpDelay", &Self::_getUpDelay, Range::AtLeast(0));
    fields.Setting("maxGetUpVelocity", &Self::_maxGetUpVelocity, Range::AtLeast(0));
    fields.Setting("minGetUpDuration", &Self::_minGetUpDuration, Range::AtLeast(0));
    fields.Setting("getUpCollisionResistanceMlp", &Self::_getUpCollisionResistanceMlp, Range::AtLeast(0));
    fields.Setting("getUpRegainPinSpeedMlp", &Self::_getUpRegainPinSpeedMlp, Range::AtLeast(0));
    fields.Setting("getUpKnockOutDistanceMlp", &Self::_getUpKnockOutDistanceMlp, Range::AtLeast(0));
    fields.Setting("getUpOffsetProne", &Self::_getUpOffsetProne);
    fields.Setting("getUpOffsetSupine", &Self::_getUpOffsetSupine);
    fields.Setting("isQuadruped", &Self::_isQuadruped);
    fields.Setting("groundedCheckRadius", &Self::_groundedCheckRadius, Range::AtLeast(0));
    fields.Setting("onGetUpProne", &Self::onGetUpProne);
    fields.Setting("onGetUpSupine", &Self::onGetUpSupine);
    fields.Setting("onLoseBalance", &Self::onLoseBalance);
    fields.Setting("onLoseBalanceFromPuppet", &Self::onLoseBalanceFromPuppet);
    fields.Setting("onLoseBalanceFromGetUp", &Self::onLoseBalanceFromGetUp);
    fields.Setting("onRegainBalance", &Self::onRegainBalance);
    fields.State("state", &Self::_state);
    fields.State("unpinnedTimer", &Self::_unpinnedTimer);
    fields.Operation("Unpin", &Self::Unpin);
    fields.Operation("SetState", &Self::SetState);
    fields.Operation("PostponeGetUp", &Self::PostponeGetUp);
    fields.Operation("SetHasCollided", &Self::SetHasCollided);
    // Boost is overloaded, and the cast picks the version with two floats.
    fields.Operation("Boost", static_cast<void (Self::*)(float, float)>(&Self::Boost));
}

// What the puppet announces

void BehaviourCustomPuppet::OnInitiate() {
    ReportSetupFaults();
    // The root's axes are stored in the hips' own space. Multiplying them by the hips' current
    // rotation later tells which way the body points, however it has tumbled. The root's right
    // axis is what serves as the hips' front.
    const Quat toHips = glm::conjugate(Muscles()[0].GetTransform().Rotation());
    _hipsForward = toHips * GetPuppet().TargetRoot().Right();
    _hipsUp = toHips * GetPuppet().TargetRoot().Up();
    // Assigned directly, so that no entry code runs. A later SetState to Puppet then counts as a
    // change from Unpinned and sets up the weights and colliders.
    _state = State::Unpinned;
    _eventsEnabled = true;
}

// Reports and carries on, so a puppet with a faulty setup still starts.
void BehaviourCustomPuppet::ReportSetupFaults() const {
    for (const CollisionResistanceMultiplier& entry : _collisionResistanceMultipliers) {
        if (entry.layers.IsEmpty()) Log::Warning("A collision resistance multiplier of {} has no layers.", Name());
    }
    const int rootLayer = GetPuppet().TargetRoot().GetGameObject().Layer();
    for (const Muscle& muscle : Muscles()) {
        const GameObject& bone = muscle.Body().GetGameObject();
        if (bone.Layer() == rootLayer) Log::Error("{} is on its target root's layer.", bone.Path());
        if (Scene::Layers().Collide(bone.Layer(), rootLayer)) {
            Log::Error("The layer of {} collides with its target root's.", bone.Path());
        }
    }
    if (std::ranges::count(Muscles(), MuscleGroup::Hips, &Muscle::group) > 1) {
        Log::Error("{} has more than one muscle in the hips group.", GetPuppet().GetGameObject().Path());
    }
}

void BehaviourCustomPuppet::OnActivate() {
    // One muscle above 0.5 is enough to start in Puppet, provided the puppet's own pin weight is
    // not zero.
    const bool pinned = GetPuppet().PinWeight() > 0.0f &&
                        std::ranges::any_of(Muscles(), [](const Muscle& m) { return m.state.pinWeightMlp > 0.5f; });
    // Starting up is not regaining balance, so onRegainBalance is held back here. The former value
    // is put back afterwards instead of a plain true.
    const bool eventsWereEnabled = std::exchange(_eventsEnabled, false);
    SetState(pinned ? State::Puppet : State::Unpinned);
    _eventsEnabled = eventsWereEnabled;
}

void BehaviourCustomPuppet::OnReactivate() {
    _getupDisabled = !GetPuppet().IsAlive();
    // Set without SetState, so no balance event is triggered, and the timers and colliders have to
    // be brought in line by hand below. A dead puppet comes back lying and unable to get up.
    _state = _getupDisabled ? State::Unpinned : State::Puppet;
    _unpinnedTimer = _getUpTimer = _getupAnimationBlendWeight = 0.0f;
    _getUpTargetFixed = false;
    ForConnectedMuscles([this](Muscle& muscle) { SetColliders(muscle, _state == State::Unpinned); });
    SetEnabled(true);
}

// Lets go of the pins without changing the state. While the puppet is being killed, OnPhysicsStep
// skips RegainPins, which would otherwise raise them again.
void BehaviourCustomPuppet::KillStart() {
    _getupDisabled = true;
    ForConnectedMuscles([this](Muscle& muscle) {
        muscle.state.pinWeightMlp = 0.0f;
        if (_hasBoosted) muscle.state.immunity = 0.0f;
        SetColliders(muscle, true);
    });
}

void BehaviourCustomPuppet::Resurrect() {
    _getupDisabled = false;
    if (_state != State::Unpinned) return;
    // Infinity passes whatever getUpDelay is set, so the puppet gets up as soon as the other
    // conditions of IsReadyToGetUp hold. Entering GetUp sets both timers back to zero.
    _unpinnedTimer = _getUpTimer = kInfinity;
    _getupAnimationBlendWeight = 0.0f;
    for (Muscle& muscle : Muscles()) muscle.state.pinWeightMlp = 0.0f;
}

void BehaviourCustomPuppet::OnTeleport(const Quat& deltaRotation, const Vec3& deltaPosition, const Vec3& pivot,
                                       bool moveToTarget) {
    // Turns the stored place about the pivot, then shifts it: (1, 0, 0) turned half around the
    // origin's up axis and moved by (5, 0, 0) becomes (4, 0, 0). Otherwise OnReadBehaviour could
    // pull the root back to where it was before the teleport.
    _getUpPosition = pivot + deltaRotation * (_getUpPosition - pivot) + deltaPosition;
    if (moveToTarget) _getupAnimationBlendWeight = 0.0f;
}

void BehaviourCustomPuppet::OnMuscleReconnected(Muscle& muscle) {
    // The first muscle is the hips that the rest of the code relies on, so its return puts the
    // puppet on its feet. This comes first because the weights below depend on the state.
    if (&muscle == Muscles().data()) SetState(State::Puppet);
    MuscleState& state = muscle.state;
    state.pinWeightMlp = state.muscleWeightMlp = state.muscleDamperMlp = _state == State::Puppet ? 1.0f : 0.0f;
    state.maxForceMlp = state.mappingWeightMlp = 1.0f;
    SetColliders(muscle, _state == State::Unpinned);
}

// States

void BehaviourCustomPuppet::SetState(State newState) {
    // Asking for the current state changes nothing, so its timers run on. Getting up needs the
    // hips, hence the check for muscles.
    if (newState == _state || (newState == State::GetUp && Muscles().empty())) return;
    _unpinnedTimer = _getUpTimer = 0.0f;
    switch (newState) {
        case State::Puppet:
            return EnterPuppet();
        case State::Unpinned:
            return EnterUnpinned();
        case State::GetUp:
            return EnterGetUp();
    }
}

void BehaviourCustomPuppet::EnterPuppet() {
    GetPuppet().SampleTargetMappedState();
    _hasCollidedSinceGetUp = false;
    // A direct return from Unpinned jumps to full pins. Coming from GetUp, the muscles keep the
    // weights they have regained so far.
    if (_state == State::Unpinned) {
        ForConnectedMuscles([this](Muscle& muscle) {
            muscle.state.pinWeightMlp = muscle.state.muscleWeightMlp = 1.0f;
            muscle.state.muscleDamperAdd = 0.0f;
            muscle.positionOffset = {};
            SetColliders(muscle, false);
        });
    }
    _state = State::Puppet;
    if (_eventsEnabled) onRegainBalance.Trigger(GetPuppet());
}

void BehaviourCustomPuppet::EnterUnpinned() {
    Puppet& puppet = GetPuppet();
    _getupAnimationBlendWeight = 0.0f;
    for (Muscle& muscle : Muscles()) {
        if (_hasBoosted) muscle.state.immunity = 0.0f;
        // Shortens the velocity but keeps its direction, so that a limb is not flung away once its
        // pin is gone: with a limit of 10, (0, -30, 0) becomes (0, -10, 0).
        muscle.Body().SetVelocity(ClampLength(muscle.Body().Velocity(), _maxRigidbodyVelocity));
        muscle.mappedVelocity = ClampLength(muscle.mappedVelocity, _maxRigidbodyVelocity);
        SetColliders(muscle, true);
    }
    // Noted here and carried out by the next OnPhysicsStep that may update. A request that is
    // still waiting is kept.
    _dropPropFlag = _dropPropFlag || _dropProps;
    const float weight = puppet.IsAlive() ? _unpinnedMuscleWeightMlp : puppet.GetStateSettings().deadMuscleWeight;
    ForConnectedMuscles([weight](Muscle& muscle) { muscle.state.muscleWeightMlp = weight; });

    // _state still holds the state being left, which selects the event. It must not be overwritten
    // before this point.
    const PuppetEvent& byCause = _state == State::Puppet ? onLoseBalanceFromPuppet : onLoseBalanceFromGetUp;
    // If the first trigger returns true, the second event is not triggered. The pins are cleared
    // here only when both return false.
    if (!onLoseBalance.Trigger(puppet) && !byCause.Trigger(puppet)) {
        for (Muscle& muscle : Muscles()) muscle.state.pinWeightMlp = 0.0f;
    }
    _state = State::Unpinned;
}

void BehaviourCustomPuppet::EnterGetUp() {
    _hasCollidedSinceGetUp = false;
    // Has to be read before the target turns, as IsProne compares the hips with the root's axes.
    const bool prone = IsProne();
    _state = State::GetUp;
    // When the event returns true, the colliders and the target are left alone, although the state
    // is already GetUp.
    if ((prone ? onGetUpProne : onGetUpSupine).Trigger(GetPuppet()) || Muscles().empty()) return;

    ForConnectedMuscles([this](Muscle& muscle) { SetColliders(muscle, false); });
    PlaceTargetForGetUp(prone);
    _getupAnimationBlendWeight = 1.0f;
    // The target has just jumped, so distances to it mean little for now. Until OnReadBehaviour
    // sets this again, OnPhysicsStep does not act on a knock-out.
    _getUpTargetFixed = false;
}

void BehaviourCustomPuppet::PlaceTargetForGetUp(bool prone) {
    const Rigidbody& hips = Muscles()[0].Body();
    const Transform& root = GetPuppet().TargetRoot();
    const Vec3 spine = hips.Rotation() * (_isQuadruped ? _hipsForward : _hipsUp);
    // Taking away the part along the root's up leaves a level direction: a spine of (3, 4, 0) with
    // up (0, 1, 0) leaves (3, 0, 0), which is normalized to (1, 0, 0).
    RotateTarget(LookRotation(Normalized(spine - root.Up() * glm::dot(spine, root.Up())), root.Up()));

    GetPuppet().SampleTargetMappedState();
    MoveTarget(hips.Position() + root.Rotation() * (prone ? _getUpOffsetProne : _getUpOffsetSupine));
    GroundTarget(_groundLayers);
    // Stored after grounding, because OnReadBehaviour moves the root back to this place during the
    // get-up.
    _getUpPosition = root.Position();
}

// The physics step

void BehaviourCustomPuppet::OnPhysicsStep(float deltaTime) {
    if (!canUpdate) return;
    const Puppet& puppet = GetPuppet();
    _collisions = 0;
    if (std::exchange(_dropPropFlag, false)) DropProps();
    // A puppet that is neither active, switching nor frozen goes back to Puppet, so that it is not
    // left lying for its next activation.
    if (!puppet.IsActive() && !puppet.IsSwitchingMode() && !puppet.IsFrozen()) return SetState(State::Puppet);
    // Leaves before the timers and the regaining of pins, so a dead puppet cannot get up from
    // here.
    if (!puppet.IsAlive()) return StayLimp(kDeadMappingSpeed * deltaTime);
    if (_hasBoosted) FadeBoosts(deltaTime);

    if (_state == State::Unpinned) {
        _unpinnedTimer += deltaTime;
        if (IsReadyToGetUp()) return SetState(State::GetUp);
        StayLimp(_masterProps.mappingBlendSpeed * deltaTime);
    }
    // A collision at 10 s can still lead to a knock-out until 13 s. This also runs while the
    // puppet is unpinned, which is why the return for that state comes after it.
    if (Time::Now() > _lastCollisionTime + kCollisionMemory) _hasCollidedSinceGetUp = false;
    if (_state == State::Unpinned) return;

    if (!puppet.IsKilling()) {
        if (!RegainPins(deltaTime)) {
            // A knock-out during a get-up waits until the target has been fixed. Either way the
            // step ends here, so neither the leg limit nor the get-up timer advances.
            if (_state != State::GetUp || _getUpTargetFixed) SetState(State::Unpinned);
            return;
        }
        LimitPinsByLegs();
    }
    if (_state != State::GetUp) return;
    _getUpTimer += deltaTime;
    if (_getUpTimer > _minGetUpDuration) SetState(State::Puppet);
}

void BehaviourCustomPuppet::DropProps() {
    GetPuppet().RemovePropMuscles();
    for (const Ref<PropMuscle>& socket : GetPuppet().PropMuscles()) {
        if (socket) socket->SetCurrentProp(nullptr);
    }
}

// Keeps the pins at zero and moves the mapping toward 1, where the body's pose is fully shown.
// OnReadBehaviour waits for the hips to reach that before it grounds the target.
void BehaviourCustomPuppet::StayLimp(float mappingStep) {
    ForConnectedMuscles([mappingStep](Muscle& muscle) {
        muscle.state.pinWeightMlp = 0.0f;
        muscle.state.mappingWeightMlp = MoveTowards(muscle.state.mappingWeightMlp, 1.0f, mappingStep);
    });
}

bool BehaviourCustomPuppet::IsReadyToGetUp() const {
    // Speed is taken relative to the platform, so a puppet lying still on a moving one counts as
    // resting. Comparing squares saves a root, and the sphere query comes last so that it runs
    // only when the rest holds.
    return _unpinnedTimer >= _getUpDelay && canGetUp && !_getupDisabled && !Muscles().empty() &&
           SqrLength(Muscles()[0].Body().Velocity() - platformVelocity) < _maxGetUpVelocity * _maxGetUpVelocity &&
           IsGrounded();
}

// Stops at the first muscle that is knocked out and returns false; muscles earlier in the list
// have already gained their share for this step by then.
bool BehaviourCustomPuppet::RegainPins(float deltaTime) {
    // A puppet pinned below full weight is treated as if it had been hit, so it can lose balance
    // without a real collision.
    if (GetPuppet().PinWeight() < 1.0f) NoteCollision();
    for (Muscle& muscle : Muscles()) {
        if (!muscle.IsConnected()) continue;
        const MuscleProps& props = GetProps(muscle.group);
        if (IsKnockedOut(muscle, props)) return false;

        MuscleState& state = muscle.state;
        // Strength follows the pin: with an unpinned weight of 0.3 and a pin of 0.5 it is 0.65. It
        // uses the pin from before this step's gain.
        state.muscleWeightMlp = Lerp(_unpinnedMuscleWeightMlp, 1.0f, state.pinWeightMlp);
        if (_state == State::GetUp) state.muscleDamperAdd = 0.0f;
        // With both speeds at 1, a get-up multiplier of 2 and a pin of 0, a step of 0.02 s adds
        // 0.04. The sum may pass 1 here, and LimitPinsByLegs cuts it back after a full pass.
        state.pinWeightMlp +=
            props.regainPinSpeed * _regainPinSpeed * GetUpFactor(muscle, _getUpRegainPinSpeedMlp) * deltaTime;
    }
    return true;
}

bool BehaviourCustomPuppet::IsKnockedOut(const Muscle& muscle, const MuscleProps& props) const {
    if (!_hasCollidedSinceGetUp || GetPuppet().IsBlending()) return false;
    const float configuredPin = muscle.pinWeight * GetPuppet().PinWeight();
    // With unpinnedMuscleKnockout off, a muscle configured with no pin gets an offset of 0 and
    // cannot knock the puppet out.
    const float offset = SqrLength(muscle.positionOffset) * (unpinnedMuscleKnockout ? 1.0f : configuredPin);
    // The squared offset is held against the root of the setting: for a setting of 4, a group
    // distance of 0.5 and a factor of 1 the limit is 1, and an offset 1.2 long counts as 1.44 and
    // exceeds it.
    const float limit =
        GetUpFactor(muscle, _getUpKnockOutDistanceMlp) * props.knockOutDistance * std::sqrt(_knockOutDistance);
    // Distance alone is not enough. A muscle whose effective pin is above the threshold still
    // holds.
    return offset > 0.0f && offset > limit && muscle.state.pinWeightMlp * configuredPin <= _pinWeightThreshold;
}

void BehaviourCustomPuppet::LimitPinsByLegs() {
    float weakestLeg = 1.0f;
    // Disconnected legs are left out, so a lost one does not hold the others down. Without a
    // connected leg the weakest value stays at 1 and the ceiling does too. With a weakest leg of
    // 0.06 it is 0.3.
    ForConnectedMuscles([&](const Muscle& muscle) {
        const bool isLeg = muscle.group == MuscleGroup::Leg || muscle.group == MuscleGroup::Foot;
        if (isLeg) weakestLeg = std::min(weakestLeg, muscle.state.pinWeightMlp);
    });
    // Never above 1: a stronger pin holds no better, but would pass for one that cannot be knocked out.
    const float ceiling = std::min(weakestLeg * kLegPinCeiling, 1.0f);
    for (Muscle& muscle : Muscles()) muscle.state.pinWeightMlp = Clamp(muscle.state.pinWeightMlp, 0.0f, ceiling);
}

float BehaviourCustomPuppet::GetUpFactor(const Muscle& muscle, float atStart) const {
    // The multiplier counts fully at pin 0 and fades to 1 at pin 1: a start value of 10 at pin
    // 0.25 gives 7.75.
    return _state == State::GetUp ? Lerp(atStart, 1.0f, muscle.state.pinWeightMlp) : 1.0f;
}

// The frame

void BehaviourCustomPuppet::OnAfterAnimation(float deltaTime) {
    if (!canUpdate) return;
    // Set ahead of the check for life, so that it follows the state of a dead puppet as well.
    forceActive = _state != State::Puppet;
    if (!GetPuppet().IsAlive()) return;

    // Undoes the old mode before the new one acts below.
    if (_masterProps.normalMode != _lastNormalMode) ChangeNormalMode();
    if (_masterProps.normalMode == NormalMode::Kinematic && SetKinematic()) GetPuppet().SetMode(PuppetMode::Kinematic);
    if (_masterProps.normalMode == NormalMode::Unmapped && GetPuppet().IsActive()) BlendMapping(deltaTime);
}

void BehaviourCustomPuppet::ChangeNormalMode() {
    const NormalMode left = std::exchange(_lastNormalMode, _masterProps.normalMode);
    // Switches back only if the puppet really is kinematic, since the setting alone does not mean
    // that the change took place.
    if (left == NormalMode::Kinematic && GetPuppet().Mode() == PuppetMode::Kinematic) {
        GetPuppet().SetMode(PuppetMode::Active);
    } else if (left == NormalMode::Unmapped) {
        for (Muscle& muscle : Muscles()) muscle.state.mappingWeightMlp = 1.0f;
    }
}

// Changes nothing itself, but tells whether the caller may switch. The puppet has to stand with
// its connected muscles fully pinned and no blend running; disconnected muscles do not hold it
// back.
bool BehaviourCustomPuppet::SetKinematic() const {
    const Puppet& puppet = GetPuppet();
    return puppet.IsActive() && _state == State::Puppet && !puppet.IsBlending() && _getupAnimationBlendWeight <= 0.0f &&
           std::ranges::all_of(Muscles(),
                               [](const Muscle& m) { return !m.IsConnected() || m.state.pinWeightMlp >= 1.0f; });
}

void BehaviourCustomPuppet::BlendMapping(float deltaTime) {
    bool disturbed = GetPuppet().PinWeight() < 1.0f;
    for (Muscle& muscle : Muscles()) {
        // The flag stays set for the rest of the loop, so a weak muscle also brings out those
        // after it in the list, but not those before it.
        disturbed = disturbed || muscle.state.pinWeightMlp < 1.0f;
        const MuscleProps& props = GetProps(muscle.group);
        // Outside Puppet the body is to be shown in full, whatever maximum the group has.
        const float shown = _state == State::Puppet ? props.maxMappingWeight : 1.0f;
        muscle.state.mappingWeightMlp =
            MoveTowards(muscle.state.mappingWeightMlp, disturbed ? shown : props.minMappingWeight,
                        deltaTime * _masterProps.mappingBlendSpeed);
    }
}

void BehaviourCustomPuppet::OnReadBehaviour(float deltaTime) {
    if (!canUpdate || Muscles().empty()) return;
    Puppet& puppet = GetPuppet();
    const Transform& root = puppet.TargetRoot();
    Muscle& hips = Muscles()[0];

    // While the puppet lies with its hips fully mapped, the root is grounded each frame and its
    // place noted, so that a get-up starts from there. A kinematic root body is not moved by
    // forces meanwhile.
    if (_state == State::Unpinned && puppet.IsActive() && !puppet.IsBlending() && hips.IsConnected() &&
        hips.state.mappingWeightMlp >= 1.0f && canGetUp) {
        puppet.TargetRootBody().SetKinematic(true);
        GroundTarget(_groundLayers);
        _getUpPosition = root.Position();
    }

    // Holds the root in place at the start of a get-up and for as long as the pose blends. With a
    // minimum duration of 1 s the first part lasts 0.1 s.
    if ((_state == State::GetUp && _getUpTimer < _minGetUpDuration * 0.1f) || _getupAnimationBlendWeight > 0.0f) {
        // Takes over only the root's current height and adds the platform's movement: a stored (1,
        // 0, 0) with the root at (3, 2, 0) and up along y becomes (1, 2, 0).
        _getUpPosition +=
            root.Up() * glm::dot(root.Position() - _getUpPosition, root.Up()) + platformVelocity * deltaTime;
        MoveTarget(_getUpPosition);
    }

    if (_getupAnimationBlendWeight > 0.0f) {
        // The weight starts at 1 and loses the elapsed seconds, so the blend takes about one
        // second. The last hundredth is dropped to end it cleanly.
        _getupAnimationBlendWeight -= deltaTime;
        if (_getupAnimationBlendWeight < 0.01f) _getupAnimationBlendWeight = 0.0f;
        hips.sampledPosition += platformVelocity * deltaTime;
        // The easing softens both ends: a remaining weight of 0.25 becomes 0.0625.
        puppet.FixTargetToSampledState(Evaluate(Ease::InOutCubic, _getupAnimationBlendWeight));
    }
    _getUpTargetFixed = true;
}

// The target and the body

void BehaviourCustomPuppet::MoveTarget(const Vec3& position) {
    // With canMoveTarget off, the root stays where other code puts it, even during a get-up.
    if (canMoveTarget) GetPuppet().TargetRoot().SetPosition(position);
}

void BehaviourCustomPuppet::RotateTarget(const Quat& rotation) {
    Transform& root = GetPuppet().TargetRoot();
    // Takes just the z angle from the rotation. The root keeps its own y angle, and its x angle is
    // cleared.
    if (canMoveTarget) root.SetEulerAngles({0.0f, root.EulerAngles().y, ToEuler(rotation).z});
}

void BehaviourCustomPuppet::GroundTarget(LayerMask layers) {
    if (canMoveTarget) PuppetBehaviour::GroundTarget(layers);
}

void BehaviourCustomPuppet::FlipYRot() {
    if (Muscles().empty()) return;
    Transform& hips = Muscles()[0].GetTransform();
    // Multiplying on the right turns the hips about their own up axis, not the world's.
    hips.SetRotation(hips.Rotation() * AngleAxis(180.0f, kUp));
}

bool BehaviourCustomPuppet::IsGrounded() const {
    // The sphere is centred on the hips, so its radius must reach the ground from there when the
    // body lies, or the puppet does not get up.
    return !Muscles().empty() &&
           !Physics3D::OverlapSphere(Muscles()[0].GetTransform().Position(), _groundedCheckRadius, _groundLayers)
                .empty();
}

bool BehaviourCustomPuppet::IsProne() const {
    if (Muscles().empty()) return false;
    const Quat hips = Muscles()[0].GetTransform().Rotation();
    const Transform& root = GetPuppet().TargetRoot();
    // A body with its front pointing straight down gives -1 and is prone; exactly 0 counts as
    // supine. For a quadruped the back is compared with the root's right axis instead.
    return _isQuadruped ? glm::dot(hips * _hipsUp, root.Right()) > 0.0f
                        : glm::dot(hips * _hipsForward, root.Up()) < 0.0f;
}

const MuscleProps& BehaviourCustomPuppet::GetProps(MuscleGroup group) const {
    // The first matching override wins, so their order matters when a group appears in more than
    // one. An override replaces the defaults as a whole.
    for (const MusclePropsGroup& entry : _groupOverrides) {
        if (entry.Contains(group)) return entry.props;
    }
    return _defaults;
}

void BehaviourCustomPuppet::SetColliders(bool unpinned) {
    for (const Muscle& muscle : Muscles()) SetColliders(muscle, unpinned);
}

// A body keeps its inertia while it has no collider, so there is none to save and put back.
void BehaviourCustomPuppet::SetColliders(const Muscle& muscle, bool unpinned) const {
    const MuscleProps& props = GetProps(muscle.group);
    const auto field = unpinned ? &MuscleProps::unpinnedMaterial : &MuscleProps::puppetMaterial;
    // The group's material comes first, then the default one, then a plain PhysicsMaterial when
    // neither is set.
    const PhysicsMaterial material = (props.*field).value_or((_defaults.*field).value_or(PhysicsMaterial{}));
    for (const Ref<Collider>& collider : muscle.Colliders()) {
        if (!collider) continue;
        collider->SetMaterial(material);
        // For groups with disableColliders, the colliders are on while unpinned and off while the
        // puppet is held by its pins. Other groups keep whatever enabled state they have.
        if (props.disableColliders) collider->SetEnabled(unpinned);
    }
}

}  // namespace game
