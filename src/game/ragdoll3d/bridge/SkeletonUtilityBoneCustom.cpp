/*
 * Blends an object's local pose into a named bone, with position, rotation and scale switched
 * separately. The hierarchy drives it: OnEnable registers the component there, and DoUpdate is
 * then called in the animation phases. The bone is looked up lazily and forgotten on each reset,
 * because a rebuilt skeleton has new bones.
 */
#include "game/ragdoll3d/bridge/SkeletonUtilityBoneCustom.h"

#include "engine/content/Fields.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityCustom.h"

namespace game {

void SkeletonUtilityBoneCustom::Describe(Fields<SkeletonUtilityBoneCustom>& fields) {
    fields.Setting("boneName", &SkeletonUtilityBoneCustom::_boneName);
    fields.Setting("parentReference", &SkeletonUtilityBoneCustom::_parentReference);
    fields.Setting("mode", &SkeletonUtilityBoneCustom::_mode);
    fields.Setting("position", &SkeletonUtilityBoneCustom::_position);
    fields.Setting("rotation", &SkeletonUtilityBoneCustom::_rotation);
    fields.Setting("scale", &SkeletonUtilityBoneCustom::_scale);
    fields.Setting("overrideAlpha", &SkeletonUtilityBoneCustom::_overrideAlpha);
    fields.Setting("hierarchy", &SkeletonUtilityBoneCustom::_hierarchy);
    fields.State("valid", &SkeletonUtilityBoneCustom::_valid);
    fields.State("incompatibleTransformMode", &SkeletonUtilityBoneCustom::_incompatibleTransformMode);
}

void SkeletonUtilityBoneCustom::Reset() {
    _bone = nullptr;
    _valid = _hierarchy && _hierarchy->IsValid();
    if (!_valid) return;
    // OnEnable may have subscribed already; removing first keeps it to one subscription.
    _hierarchy->OnReset.Remove(this, &SkeletonUtilityBoneCustom::Reset);
    _hierarchy->OnReset.Add(this, &SkeletonUtilityBoneCustom::Reset);
    // This cannot recurse without end: DoUpdate calls Reset only while invalid, and this line is
    // reached only when valid.
    DoUpdate();
}

void SkeletonUtilityBoneCustom::DoUpdate() {
    if (!_valid) {
        Reset();
        return;
    }
    // The bone is resolved before the mode is tested, since CollectBones needs it for Follow bones
    // too. The completion flag stops a second blend in the same update: at alpha 0.5, two passes
    // would cover 75% of the way.
    if (!ResolveBone() || !_bone->IsActive() || _mode == Mode::Follow || _transformLerpComplete) return;

    Bone& bone = *_bone;
    const float alpha = Clamp01(_overrideAlpha);
    // Dividing by the scale turns object units into skeleton units: at a scale of 100, x = 250
    // becomes 2.5.
    if (_position) bone.position = Lerp(bone.position, ObjectPosition() / _hierarchy->PositionScale(), alpha);
    // DeltaAngle takes the short way round: from 350 to 10 degrees at alpha 0.5 gives 360, where a
    // plain blend would give 180.
    if (_rotation)
        bone.rotation = bone.appliedRotation = bone.rotation + alpha * DeltaAngle(bone.rotation, ObjectAngle());
    if (_scale) bone.scale = Lerp(bone.scale, XY(GetTransform().LocalScale()), alpha);
    if (_parentReference) _incompatibleTransformMode = !bone.InheritsScale();
    _transformLerpComplete = true;
}

void SkeletonUtilityBoneCustom::AddBoundingBox(const std::string& skinName, const std::string& slotName,
                                               const std::string& attachmentName) {
    // Needs a hierarchy with a loaded skeleton.
    const Ref<Skeleton> skeleton = _hierarchy->GetSkeleton();
    SkeletonUtilityCustom::AddBoneRigidbody2D(GetGameObject(), true, 0.0f);
    SkeletonUtilityCustom::AddBoundingBoxObject(*skeleton, skinName, slotName, attachmentName, GetTransform(), true);
}

void SkeletonUtilityBoneCustom::OnEnable() {
    if (!_hierarchy) _hierarchy = GetComponentInParent<SkeletonUtilityCustom>();
    if (!_hierarchy) return;
    _hierarchy->RegisterBone(*this);
    _hierarchy->OnReset.Add(this, &SkeletonUtilityBoneCustom::Reset);
}

void SkeletonUtilityBoneCustom::OnDisable() {
    if (!_hierarchy) return;
    _hierarchy->OnReset.RemoveAll(this);
    _hierarchy->UnregisterBone(*this);
}

bool SkeletonUtilityBoneCustom::ResolveBone() {
    if (_bone) return true;
    if (_boneName.empty()) return false;
    const Ref<Skeleton> skeleton = _hierarchy->GetSkeleton();
    _bone = skeleton->FindBone(_boneName);
    // The bone stays empty, so the next update searches again.
    if (!_bone) Log::Error("Bone not found: {}", _boneName);
    return static_cast<bool>(_bone);
}

Vec2 SkeletonUtilityBoneCustom::ObjectPosition() const {
    const Transform& own = GetTransform();
    return XY(_parentReference ? _parentReference->InverseTransformPoint(own.Position()) : own.LocalPosition());
}

float SkeletonUtilityBoneCustom::ObjectAngle() const {
    const Transform& own = GetTransform();
    if (_parentReference)
        return ToEuler(LookRotation(kForward, _parentReference->InverseTransformDirection(own.Up()))).z;
    // A bone that does not inherit rotation needs the world angle, as its parent's turn is not
    // added.
    return (_bone->InheritsRotation() ? own.LocalEulerAngles() : own.EulerAngles()).z;
}

}  // namespace game
