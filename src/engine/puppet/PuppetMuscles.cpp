// The part of `Puppet` that keeps its list of muscles.

#include "engine/physics3d/Physics3D.h"
#include "engine/puppet/MuscleCollisionBroadcaster.h"
#include "engine/puppet/Puppet.h"
#include "engine/scene/Scene.h"

namespace engine {

int Puppet::FindMuscle(const ConfigurableJoint& joint) const {
    const auto found = std::ranges::find_if(_muscles, [&](const Muscle& muscle) { return muscle.joint == &joint; });
    return found != _muscles.end() ? static_cast<int>(found - _muscles.begin()) : -1;
}

// Climbs the chain of parents until it meets `ancestor` or runs out at -1. A muscle is not its own
// child, so callers test for equality separately.
bool Puppet::IsChild(int muscle, int ancestor) const {
    const int parent = _muscles[muscle]._parent;
    return parent >= 0 && (parent == ancestor || IsChild(parent, ancestor));
}

int Puppet::KinshipDegree(int a, int b) const {
    int degree = 0;
    for (; a != b; ++degree) {
        // Parents have lower indices, so the later of the two cannot be an ancestor of the other
        // and may always step up. If 2 hangs on 1, and both 1 and 3 hang on 0, then 2 and 3 become
        // 2 and 0, 1 and 0, 0 and 0: degree 3.
        int& later = a > b ? a : b;
        later = _muscles[later]._parent;
    }
    return degree;
}

void Puppet::IndexMuscles() {
    // The list has changed, so the next search for broken muscles must not be skipped.
    _intactAt = UINT64_MAX;
    for (int i = 0; i < std::ssize(_muscles); ++i) {
        Muscle& muscle = _muscles[i];
        const auto parent = std::ranges::find(_muscles, muscle.joint->ConnectedBody(),
                                              [](const Muscle& other) { return other._body.Get(); });
        muscle._parent = parent != _muscles.end() ? static_cast<int>(parent - _muscles.begin()) : -1;

        GameObject& object = muscle.Body().GetGameObject();
        auto* broadcaster = object.GetComponent<MuscleCollisionBroadcaster>();
        (broadcaster != nullptr ? *broadcaster : object.AddComponent<MuscleCollisionBroadcaster>()).Assign(this, i);
    }
}

// `muscle` must already be in the list and indexed, because its parent index is read here. It is
// paired only with the muscles before it, so adopting a list in order covers each pair once.
void Puppet::Adopt(Muscle& muscle) {
    if (muscle._parent >= 0) muscle.SetRestAngle(_muscles[muscle._parent]);
    for (const Muscle& other : _muscles) {
        if (&other == &muscle) return;
        for (const Ref<Collider>& one : muscle._colliders) {
            for (const Ref<Collider>& another : other._colliders) Physics3D::IgnoreCollision(*one, *another);
        }
    }
}

void Puppet::AddMuscle(Muscle muscle) {
    RestoreTarget();
    muscle.Bind();
    // This may reallocate the list, which invalidates references to muscles taken earlier. `added`
    // stays good because nothing below resizes it.
    Muscle& added = _muscles.emplace_back(std::move(muscle));
    IndexMuscles();
    Adopt(added);
    ReadTarget(0.0f);
    TellAll(&PuppetBehaviour::OnMuscleAdded, added);
}

void Puppet::RemoveMuscleRecursive(const ConfigurableJoint& joint) {
    // Comes before the lookup, since a removal renumbers the muscles that remain.
    RemoveBrokenMuscles();
    if (const int index = FindMuscle(joint); index >= 0) RemoveMuscles({index});
}

void Puppet::RemovePropMuscles() {
    // Runs backwards because a removal takes only the muscle and later ones. If 4 goes along with
    // its child 6, then 0 to 3 keep their numbers and the loop goes on at 3.
    for (int i = static_cast<int>(_muscles.size()) - 1; i >= 0; --i) {
        if (_muscles[i].group != MuscleGroup::Prop) continue;
        // Removal leaves the joint in place, so it is destroyed here.
        Destroy(*_muscles[i].joint);
        RemoveMuscles({i});
    }
}

// A limb, joint or bone that something else has destroyed.
void Puppet::RemoveBrokenMuscles() {
    // A muscle breaks only when a part of it goes.
    if (std::exchange(_intactAt, Object::Expirations()) == Object::Expirations()) return;
    // Reached only if something has expired since the last search, or if the list has been indexed
    // anew.
    std::vector<int> broken;
    for (int i = 0; i < std::ssize(_muscles); ++i) {
        if (!_muscles[i].IsIntact()) broken.push_back(i);
    }
    if (!broken.empty()) RemoveMuscles(broken);
}

// `indices` and the parent links refer to the old list, so sorting and detaching must be done
// before the list is replaced. The muscles kept stay in order, so parents still precede their
// children.
void Puppet::RemoveMuscles(const std::vector<int>& indices) {
    std::vector<Muscle> kept;
    std::vector<Muscle> removed;
    for (int i = 0; i < std::ssize(_muscles); ++i) {
        const bool goes = std::ranges::any_of(indices, [&](int index) { return i == index || IsChild(i, index); });
        (goes ? removed : kept).push_back(_muscles[i]);
    }
    // Only the named muscles are detached; limbs below them in the hierarchy move along.
    for (const int index : indices) {
        if (_muscles[index]._body) _muscles[index].Body().GetGameObject().SetParent(nullptr);
    }
    _muscles = std::move(kept);
    IndexMuscles();

    for (Muscle& muscle : removed) {
        // With its body gone there is nothing to let go of, and the behaviours are not told.
        if (!muscle._body) continue;
        muscle.Relax();
        muscle.Body().SetKinematic(false);
        // Its broadcaster still holds this puppet and an old index, which may now belong to
        // another muscle.
        muscle.Body().RequireComponent<MuscleCollisionBroadcaster>().Assign(nullptr, -1);
        if (muscle.target) {
            muscle.target->SetParent(&muscle.GetTransform());
            muscle.target->SetLocalPose({}, {});
        }
        TellAll(&PuppetBehaviour::OnMuscleRemoved, muscle);
    }
}

void Puppet::DisconnectMuscleRecursive(int index) {
    if (index < 0 || index >= std::ssize(_muscles) || !_muscles[index].IsConnected()) return;
    // Only this joint is switched off, so the limbs further down stay jointed to one another.
    _muscles[index].joint->SetEnabled(false);
    _muscles[index].Body().GetGameObject().SetParent(&GetGameObject());
    for (int i = index; i < std::ssize(_muscles); ++i) {
        Muscle& muscle = _muscles[i];
        // The exchange marks the muscle and also skips those that had dropped off earlier, so a
        // behaviour hears of each disconnection once.
        if ((i != index && !IsChild(i, index)) || std::exchange(muscle.state.isDisconnected, true)) continue;
        muscle.Relax();
        muscle.Body().SetKinematic(false);
        TellAll(&PuppetBehaviour::OnMuscleDisconnected, muscle);
    }
}

void Puppet::ReconnectMuscleRecursive(int index) {
    if (index < 0 || index >= std::ssize(_muscles)) return;
    for (int i = index; i < std::ssize(_muscles); ++i) {
        Muscle& muscle = _muscles[i];
        const Muscle* parent = muscle._parent >= 0 ? &_muscles[muscle._parent] : nullptr;
        // Parents come first, so a child finds its parent already reconnected in the same pass. If
        // the parent of `index` is itself still disconnected, nothing in the branch is
        // reconnected.
        if ((i != index && !IsChild(i, index)) || muscle.IsConnected() || (parent && !parent->IsConnected())) continue;

        muscle.state.isDisconnected = false;
        if (parent != nullptr) muscle.GetTransform().SetParent(&parent->GetTransform());
        RestoreTarget();
        // The limb is put in place before its joint is enabled, so that the joint need not drag it
        // back from wherever it fell.
        muscle.MoveToTarget();
        muscle.joint->SetEnabled(true);
        muscle.Body().SetKinematic(!IsActive());
        // Both velocities are cleared together, so that none is left over from when the limb was
        // loose.
        muscle.Body().SetVelocity(muscle._velocityAfterStep = {});
        TellAll(&PuppetBehaviour::OnMuscleReconnected, muscle);
    }
}

}  // namespace engine
