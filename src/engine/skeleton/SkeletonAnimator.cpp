/*
 * Advances a looping motion on each enabled animator once per UpdateAll and places the bones of
 * its skeleton. Enabling and disabling keep a list in the run state, which UpdateAll walks. For
 * each animator the motion writes local rotations, and the three events are raised around the
 * placing of the bones.
 */
#include "engine/skeleton/SkeletonAnimator.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RunState.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct EnabledSkeletonAnimators : std::vector<Ref<SkeletonAnimator>> {};

}  // namespace

void SkeletonAnimator::Describe(Fields<SkeletonAnimator>& fields) {
    fields.Setting("motion", &SkeletonAnimator::_motion);
}

void SkeletonAnimator::UpdateAll() {
    // A copy, because listeners may enable or disable animators during the walk and so change the
    // list itself. Those that have gone or been disabled since are skipped by the test below.
    const auto snapshot = RunState::Of<EnabledSkeletonAnimators>();
    for (const Ref<SkeletonAnimator>& animator : snapshot) {
        if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Pose(); });
    }
}

Skeleton* SkeletonAnimator::GetSkeleton() const {
    const auto* holder = GetComponent<SkeletonHolder>();
    return holder != nullptr ? holder->GetSkeleton() : nullptr;
}

void SkeletonAnimator::OnValidate() {
    const Skeleton* skeleton = _motion.empty() ? nullptr : GetSkeleton();
    if (skeleton != nullptr && FindNamed(skeleton->Data().motions, _motion) == nullptr) {
        throw ContentError("the skeleton has no motion \"" + _motion + "\"");
    }
}

void SkeletonAnimator::OnEnable() {
    RunState::Of<EnabledSkeletonAnimators>().emplace_back(this);
}

void SkeletonAnimator::OnDisable() {
    std::erase(RunState::Of<EnabledSkeletonAnimators>(), this);
}

void SkeletonAnimator::Pose() {
    const Ref<Skeleton> skeleton = GetSkeleton();
    if (!skeleton) return;
    PlayMotion(*skeleton);
    OnUpdateLocal.Raise();
    skeleton->UpdateWorld();
    // Listeners may have changed local poses, so the bones are placed a second time; without
    // listeners that cost is saved.
    if (OnUpdateWorld.HasListeners()) {
        OnUpdateWorld.Raise();
        skeleton->UpdateWorld();
    }
    OnUpdateComplete.Raise();
}

void SkeletonAnimator::PlayMotion(const Skeleton& skeleton) {
    const SkeletonMotion* motion = FindNamed(skeleton.Data().motions, _motion);
    if (motion == nullptr) return;
    // With a duration of 2, a time of 1.9 plus 0.2 wraps to 0.1.
    _time = Repeat(_time + Time::Delta(), motion->duration);
    for (const auto& [name, curve] : motion->rotations) {
        Bone& bone = *skeleton.FindBone(name);
        // Set from the rest pose rather than added to the current rotation, so nothing accumulates
        // over frames. Bones without a curve keep the rotation they have.
        bone.rotation = bone.Data().rotation + curve.Evaluate(_time);
    }
}

}  // namespace engine
