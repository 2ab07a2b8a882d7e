/*
 * Runs a ragdoll whose bodies chase an animated skeleton, then bends that skeleton to what the
 * bodies did. AfterAnimation reads the target first and only then writes the bodies' poses to it;
 * RestoreTarget undoes that writing. BeforePhysics advances dying and freezing, reports outside
 * pushes and applies the muscle forces. AfterPhysics notes the resulting velocities, against which
 * the next pushes are measured. Modes and life states both use SetSimulated to make the bodies
 * dynamic or kinematic. What a hit or contact leads to is left to the behaviours, of which the
 * first enabled one is active.
 */
#include "engine/puppet/Puppet.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/puppet/Puppets.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

const Quat kHalfTurn(0.0f, 0.0f, 1.0f, 0.0f);  // about y

}  // namespace

void Puppet::StateSettings::Describe(Fields<StateSettings>& fields) {
    fields.Setting("killDuration", &StateSettings::killDuration, Range::AtLeast(0));
    fields.Setting("deadMuscleWeight", &StateSettings::deadMuscleWeight, Range::AtLeast(0));
    fields.Setting("maxFreezeSpeed", &StateSettings::maxFreezeSpeed, Range::AtLeast(0));
}

void Puppet::Describe(Fields<Puppet>& fields) {
    fields.Setting("muscles", &Puppet::_muscles);
    fields.Setting("propMuscles", &Puppet::_propMuscles);
    fields.Setting("targetRoot", &Puppet::_targetRoot);
    fields.Setting("targetAnimator", &Puppet::_targetAnimator);
    fields.Setting("mode", &Puppet::_mode);
    fields.Setting("stateSettings", &Puppet::_stateSettings);
    fields.Setting("blendTime", &Puppet::_blendTime, Range::AtLeast(0));
    fields.Setting("mappingWeight", &Puppet::_mappingWeight, Range::Fraction());
    fields.Setting("pinWeight", &Puppet::_pinWeight, Range::Fraction());
    fields.Setting("pinPower", &Puppet::_pinPower, Range::AtLeast(0));
    fields.Setting("pinDistanceFalloff", &Puppet::_pinDistanceFalloff, Range::AtLeast(0));
    fields.Setting("muscleDrive", &Puppet::_muscleDrive);
    fields.Setting("pushUnpin", &Puppet::_pushUnpin, Range::AtLeast(0));
    fields.Setting("onDeath", &Puppet::OnDeath);
    fields.Setting("onResurrection", &Puppet::OnResurrection);
    fields.State("state", &Puppet::_state);
    fields.Operation("Kill", &Puppet::Kill);
    fields.Operation("Freeze", &Puppet::Freeze);
    fields.Operation("Resurrect", &Puppet::Resurrect);
    fields.Operation("SetMode", &Puppet::SetMode);
    fields.Operation("SetPinWeight", &Puppet::SetPinWeight);
}

void Puppet::OnValidate() {
    if (!_targetRoot || _muscles.empty()) throw ContentError("needs a targetRoot and muscles");
    for (int i = 0; const Muscle& muscle : _muscles) {
        if (!muscle.joint || !muscle.target) throw ContentError("every muscle needs a joint and a target");
        const Transform& body = muscle.joint->GetTransform();
        if (glm::distance(body.Position(), muscle.target->Position()) + glm::distance(body.Up(), muscle.target->Up()) >
            0.01f) {
            throw ContentError(muscle.joint->Name() + " does not have its target's pose");
        }
        const Rigidbody* parent = muscle.joint->ConnectedBody();
        const auto* parentJoint = parent != nullptr ? parent->GetComponent<ConfigurableJoint>() : nullptr;
        const int parentIndex = parentJoint != nullptr ? FindMuscle(*parentJoint) : -1;
        // A parent must have a lower index: FixTargetToSampledState builds each bone on its
        // parent's rotation, which has to be blended already. The first muscle is exempt and
        // serves as the root.
        if (i > 0 && (parentIndex < 0 || parentIndex >= i)) {
            throw ContentError(muscle.joint->Name() + " is not jointed to an earlier muscle");
        }
        ++i;
    }
}

void Puppet::Awake() {
    for (Muscle& muscle : _muscles) muscle.Bind();
    IndexMuscles();
    for (Muscle& muscle : _muscles) Adopt(muscle);

    const GameObject* parent = GetGameObject().Parent();
    for (auto* behaviour : (parent != nullptr ? *parent : GetGameObject()).GetComponentsInChildren<PuppetBehaviour>()) {
        behaviour->_puppet = this;
        // This looks only at the behaviours added so far, so the first enabled one stays on and
        // later ones are switched off.
        if (ActiveBehaviour() != nullptr) behaviour->SetEnabled(false);
        _behaviours.emplace_back(behaviour);
    }
    TellAll(&PuppetBehaviour::OnInitiate);
    if (PuppetBehaviour* behaviour = ActiveBehaviour()) behaviour->OnActivate();

    _initiated = true;
    // SetMode ignores a mode that is already set, so the configured one is swapped for Active and
    // then applied as a change. If it is Active itself, nothing is left to do.
    SetMode(std::exchange(_mode, PuppetMode::Active));
    Puppets::Get().Add(*this);
}

PuppetBehaviour* Puppet::ActiveBehaviour() const {
    const auto found = std::ranges::find_if(_behaviours, [](const auto& one) { return one && one->IsEnabled(); });
    return found != _behaviours.end() ? found->Get() : nullptr;
}

bool Puppet::ActivateBehaviour(std::string_view name) {
    const auto next = std::ranges::find_if(_behaviours, [&](const auto& one) { return one && one->Name() == name; });
    if (next == _behaviours.end()) {
        Log::Warning("{} has no behaviour named {}.", GetGameObject().Path(), name);
        return false;
    }
    // The old behaviour is switched off before the next is switched on, so that ActiveBehaviour
    // cannot find the wrong one. Naming the active behaviour again restarts it.
    if (PuppetBehaviour* present = ActiveBehaviour()) {
        present->SetEnabled(false);
        present->OnDeactivate();
    }
    (*next)->SetEnabled(true);
    (*next)->OnActivate();
    return true;
}

void Puppet::Report(const MuscleHit& hit) {
    PuppetBehaviour* behaviour = ActiveBehaviour();
    if (behaviour != nullptr && _muscles[hit.muscleIndex].IsConnected()) behaviour->OnMuscleHitBehaviour(hit);
}

void Puppet::Report(const MuscleCollision& collision) {
    if (_muscles[collision.muscleIndex].IsConnected()) TellAll(&PuppetBehaviour::OnMuscleCollisionBehaviour, collision);
}

// Modes and states

void Puppet::SetMode(PuppetMode mode) {
    if (!_initiated) _mode = mode;
    const PuppetBehaviour* behaviour = ActiveBehaviour();
    // In these cases only a change to Active gets through, since dying needs simulated bodies.
    const bool mustStayActive = _killing || !IsAlive() || (behaviour != nullptr && behaviour->forceActive);
    if (mode == _mode || (mode != PuppetMode::Active && mustStayActive)) return;

    const bool wasDisabled = std::exchange(_mode, mode) == PuppetMode::Disabled;
    SetSimulated(mode == PuppetMode::Active);
    _blendTimeLeft = mode == PuppetMode::Active ? _blendTime : 0.0f;
    if (!_muscles.empty()) _muscles[0].Body().GetGameObject().SetActive(mode != PuppetMode::Disabled);
    // Bodies that sat out the animation while disabled are set on the target before the behaviour
    // resumes.
    if (wasDisabled) Reactivate();
}

void Puppet::SetSimulated(bool simulated) {
    for (Muscle& muscle : _muscles) {
        if (!muscle.IsConnected()) continue;
        muscle.Body().SetKinematic(!simulated);
        muscle.Body().SetVelocity(muscle.mappedVelocity);
        // Read back as the new baseline, so that ReportPushes does not take the switch itself for
        // a push.
        muscle._velocityAfterStep = muscle.Body().Velocity();
    }
}

void Puppet::Reactivate() {
    MoveToTarget();
    if (PuppetBehaviour* behaviour = ActiveBehaviour()) behaviour->OnReactivate();
}

void Puppet::Kill() {
    if (!IsAlive() || _killing) return;
    SetMode(PuppetMode::Active);
    _killing = true;
    _killTimeLeft = _stateSettings.killDuration;
    TellAll(&PuppetBehaviour::KillStart);
}

void Puppet::Freeze() {
    Kill();
    // This is only a wish: ContinueDying carries it out once the puppet is dead and all its bodies
    // are slow enough.
    _freezeWanted = true;
}

void Puppet::Resurrect() {
    if (IsAlive() && !_killing) return;
    const bool wasFrozen = std::exchange(_state, PuppetState::Alive) == PuppetState::Frozen;
    _killing = _freezeWanted = false;
    if (wasFrozen) SetSimulated(true);
    TellAll(&PuppetBehaviour::Resurrect);
    OnResurrection.Raise();
}

void Puppet::ContinueDying(float step) {
    if (_killing) {
        for (Muscle& muscle : _muscles) {
            float& weight = muscle.state.muscleWeightMlp;
            // Each step covers its share of the time left, which makes the fade linear: with 0.04
            // left, steps of 0.02 and a dead weight of 0, a weight goes from 1 to 0.5 and then to
            // 0. The divisor is never below the step, so the last step, or a duration of 0, lands
            // on the dead weight.
            weight = Lerp(weight, _stateSettings.deadMuscleWeight, step / std::max(_killTimeLeft, step));
        }
        _killTimeLeft -= step;
        if (_killTimeLeft > 0.0f) return;
        _killing = false;
        _state = PuppetState::Dead;
        TellAll(&PuppetBehaviour::KillEnd);
        OnDeath.Raise();
    } else if (_freezeWanted && std::ranges::all_of(_muscles, [this](const Muscle& muscle) {
                   return glm::length(muscle.Body().Velocity()) < _stateSettings.maxFreezeSpeed;
               })) {
        _freezeWanted = false;
        _state = PuppetState::Frozen;
        SetSimulated(false);
    }
}

// The physics step

void Puppet::BeforePhysics() {
    const float step = Time::Delta();
    RemoveBrokenMuscles();
    _blendTimeLeft -= std::min(step, _blendTimeLeft);
    ContinueDying(step);
    // Must come before this step's own forces, so that only what happened since AfterPhysics
    // counts as a push.
    if (IsActive() && !IsAsleep()) ReportPushes();
    if (PuppetBehaviour* behaviour = ActiveBehaviour()) behaviour->OnPhysicsStep(step);
    // Asked afresh, because the behaviour may just have changed the mode or the muscles.
    if (!IsActive() || _muscles.empty()) return;
    FaceLikeTarget();
    if (!IsAsleep()) HoldMuscles(step);
}

bool Puppet::IsAsleep() const {
    // The root body stands for the whole puppet. One muscle with a pin multiplier above 0 keeps it
    // awake, even if the puppet's own pin weight is 0.
    return !_muscles.empty() && _muscles[0].IsConnected() && _muscles[0].Body().IsSleeping() && !IsPinned();
}

bool Puppet::IsPinned() const {
    return std::ranges::any_of(_muscles, [](const Muscle& muscle) { return muscle.state.pinWeightMlp > 0.0f; });
}

void Puppet::ReportPushes() {
    for (int i = 0; i < std::ssize(_muscles); ++i) {
        const Rigidbody& body = _muscles[i].Body();
        const Vec3 change = body.Velocity() - _muscles[i]._velocityAfterStep;
        if (IsNearZero(change) || body.IsKinematic()) continue;
        // Grows with the square of the change: a mass of 2 and a change of 3 give 18 times
        // _pushUnpin. No force is passed, as the body's velocity already holds the push.
        Report(MuscleHit{i, _pushUnpin * body.Mass() * SqrLength(change), {}, body.Position()});
    }
}

void Puppet::FaceLikeTarget() {
    const Rigidbody& hips = _muscles[0].Body();
    if (!_muscles[0].IsConnected() || FacingOf(hips.Rotation()) == FacingOf(_targetRoot->Rotation())) return;

    const Vec3 pivot = hips.Position();
    MoveRigidly(pivot, pivot, kHalfTurn);
    for (Muscle& muscle : _muscles) {
        // A half turn about y reverses z, so the spin in the world must be reversed as well to
        // stay the same seen from the body.
        if (muscle.IsConnected()) muscle.Body().SetAngularVelocity(-muscle.Body().AngularVelocity());
    }
}

void Puppet::MoveRigidly(const Vec3& pivot, const Vec3& destination, const Quat& turn) {
    for (Muscle& muscle : _muscles) {
        if (!muscle.IsConnected()) continue;
        Rigidbody& body = muscle.Body();
        body.SetPose(destination + turn * (body.Position() - pivot), turn * body.Rotation());
        // The sampled poses move along, or a blend from them would pull the bones back to the old
        // place.
        muscle.sampledPosition = destination + turn * (muscle.sampledPosition - pivot);
        muscle.sampledRotation = turn * muscle.sampledRotation;
    }
}

void Puppet::HoldMuscles(float step) {
    // AfterAnimation voids the reading while the puppet sleeps. Reading with 0 seconds starts
    // afresh without a false velocity.
    if (_readTime < 0.0f) ReadTarget(0.0f);
    const RootFrame root{_targetRoot->Position(), _targetRoot->Rotation(), _targetRoot->Velocity()};
    const Muscle::Grip grip{IsAlive() ? _pinWeight : 0.0f, _pinPower, _pinDistanceFalloff, _muscleDrive};
    // With a step of 0.02 ending at 1.02 and a reading at 0.99, the step starts 0.01 after the
    // reading. The limits keep an old reading from being carried on by more than one step.
    const float age = Clamp(Time::Now() - step - _readTime, -step, step);
    for (Muscle& muscle : _muscles) {
        if (!muscle.IsConnected()) continue;
        muscle.Pin(root, grip, age, step);
        if (muscle._parent >= 0) muscle.Drive(_muscles[muscle._parent], grip);
    }
}

void Puppet::AfterPhysics() {
    // The velocity has two uses: ReportPushes compares with it, and SetSimulated lets the bodies
    // set off with it.
    for (Muscle& muscle : _muscles) muscle.mappedVelocity = muscle._velocityAfterStep = muscle.Body().Velocity();
}

// The frame

void Puppet::RestoreTarget() {
    RemoveBrokenMuscles();
    // The bones are put back only if they were written to, and once for each such writing, so that
    // the animation goes on from its own pose and not from the bodies'.
    if (!std::exchange(_targetOverwritten, false)) return;
    for (const Muscle& muscle : _muscles)
        muscle.target->SetLocalPose(muscle._animatedPosition, muscle._animatedRotation);
}

void Puppet::AfterAnimation() {
    const float delta = Time::Delta();
    if (PuppetBehaviour* behaviour = ActiveBehaviour()) behaviour->OnAfterAnimation(delta);
    if (PuppetBehaviour* behaviour = ActiveBehaviour()) behaviour->OnReadBehaviour(delta);
    if (IsAsleep()) {
        _readTime = -1.0f;
    } else if (IsAlive()) {
        // Must come before the mapping below, or the muscles would chase their own bodies. The
        // first reading after sleep counts as a jump.
        ReadTarget(_readTime < 0.0f ? 0.0f : delta);
    }
    if (_mode == PuppetMode::Kinematic) {
        MoveToTarget();
    } else if (_mode == PuppetMode::Active && _mappingWeight > 0.0f) {
        MapToTarget();
    }
}

void Puppet::ReadTarget(float seconds) {
    const RootFrame root{TargetRoot().Position(), TargetRoot().Rotation()};
    for (Muscle& muscle : _muscles) muscle.Read(root, seconds);
    _readTime = Time::Now();
}

void Puppet::MoveToTarget() {
    for (Muscle& muscle : _muscles) {
        if (!muscle.IsConnected()) continue;
        muscle.MoveToTarget();
        muscle.positionOffset = {};
    }
}

void Puppet::KeepAnimatedPose() {
    // MapToTarget and FixTargetToSampledState both begin here. Only the first of them after a
    // restore still sees the animated pose, so only that one may save it.
    if (std::exchange(_targetOverwritten, true)) return;
    for (Muscle& muscle : _muscles) {
        muscle._animatedPosition = muscle.target->LocalPosition();
        muscle._animatedRotation = muscle.target->LocalRotation();
    }
}

void Puppet::MapToTarget() {
    KeepAnimatedPose();
    for (const Muscle& muscle : _muscles) {
        // The bone of a disconnected muscle follows its body fully. Otherwise the weights
        // multiply: 1, 0.5 and 0.5 move the bone a quarter of the way.
        const float weight =
            muscle.IsConnected() ? _mappingWeight * muscle.mappingWeight * muscle.state.mappingWeightMlp : 1.0f;
        muscle.target->SetPose(Lerp(muscle.target->Position(), muscle.GetTransform().Position(), weight),
                               Lerp(muscle.target->Rotation(), muscle.GetTransform().Rotation(), weight));
    }
}

void Puppet::SampleTargetMappedState() {
    for (Muscle& muscle : _muscles) {
        muscle.sampledPosition = muscle.Body().Position();
        muscle.sampledRotation = muscle.Body().Rotation();
    }
}

// Below the hips only the joints' angles are blended, so that the bones keep their lengths.
void Puppet::FixTargetToSampledState(float weight) {
    KeepAnimatedPose();
    for (const Muscle& muscle : _muscles) {
        Transform& bone = *muscle.target;
        if (muscle._parent < 0) {
            bone.SetPose(Lerp(bone.Position(), muscle.sampledPosition, weight),
                         Lerp(bone.Rotation(), muscle.sampledRotation, weight));
        } else {
            const Muscle& parent = _muscles[muscle._parent];
            // The sampled angle to the parent is laid on the parent's bone as it stands now: with
            // the parent sampled at 20 degrees, the child at 50 and the parent's bone now at 5,
            // the child aims for 35.
            const Quat sampled =
                parent.target->Rotation() * glm::conjugate(parent.sampledRotation) * muscle.sampledRotation;
            bone.SetRotation(Lerp(bone.Rotation(), sampled, weight));
        }
    }
}

void Puppet::Teleport(const Vec3& position, const Quat& rotation, bool moveToTarget) {
    // Pivot and turn are taken before SetPose overwrites the old root pose. Going from 30 to 90
    // degrees, the bodies are turned by 60 about the old position.
    const Vec3 pivot = _targetRoot->Position();
    const Quat turn = rotation * glm::conjugate(_targetRoot->Rotation());
    _targetRoot->SetPose(position, rotation);
    MoveRigidly(pivot, position, turn);
    if (moveToTarget) MoveToTarget();
    TellAll(&PuppetBehaviour::OnTeleport, turn, position - pivot, pivot, moveToTarget);
}

}  // namespace engine
