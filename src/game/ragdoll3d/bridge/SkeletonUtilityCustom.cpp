/*
 * Links a skeleton to a tree of objects that stand for its bones. Bone and constraint components
 * register here, and CollectBones works out from them which animation phases need a callback. In
 * each update the local phase clears the bones' completion flags and runs them, and the world
 * phase runs them again before applying the constraints. A rebuild of the skeleton first resets
 * the bones and then collects them anew.
 */
#include "game/ragdoll3d/bridge/SkeletonUtilityCustom.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {
namespace {

constexpr float kPositionScaleWithoutCanvas = 100.0f;

// Matches the bone a constraint aims at, not the bones it moves.
bool IsConstraintTarget(Skeleton& skeleton, const Bone* bone) {
    return std::ranges::count(skeleton.IkConstraints(), bone, &IkConstraint::target) > 0 ||
           std::ranges::count(skeleton.TransformConstraints(), bone, &TransformConstraint::target) > 0;
}

/// False when it was in the list already.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, T& component) {
    if (std::ranges::count(list, Ref<T>(component)) > 0) return false;
    list.emplace_back(component);
    return true;
}

}  // namespace

void SkeletonUtilityCustom::Describe(Fields<SkeletonUtilityCustom>& fields) {
    fields.Setting("boneRoot", &SkeletonUtilityCustom::_boneRoot);
    fields.Setting("flipBy180DegreeRotation", &SkeletonUtilityCustom::_flipBy180DegreeRotation);
    fields.Setting("skeletonRenderer", &SkeletonUtilityCustom::_skeletonRenderer);
    fields.Setting("skeletonGraphic", &SkeletonUtilityCustom::_skeletonGraphic);
    fields.State("positionScale", &SkeletonUtilityCustom::_positionScale);
    fields.State("hasOverrideBones", &SkeletonUtilityCustom::_hasOverrideBones);
    fields.State("hasConstraints", &SkeletonUtilityCustom::_hasConstraints);
}

bool SkeletonUtilityCustom::IsValid() const {
    return (_skeletonRenderer && _skeletonRenderer->IsValid()) || (_skeletonGraphic && _skeletonGraphic->IsValid());
}

SkeletonHolder* SkeletonUtilityCustom::SkeletonComponent() const {
    // The first source found is cached: the renderer wins over the graphic, and any other holder
    // on this object comes last.
    if (!_skeletonComponent) _skeletonComponent = _skeletonRenderer;
    if (!_skeletonComponent) _skeletonComponent = _skeletonGraphic;
    if (!_skeletonComponent) _skeletonComponent = GetComponent<SkeletonHolder>();
    return _skeletonComponent.Get();
}

Skeleton* SkeletonUtilityCustom::GetSkeleton() const {
    const SkeletonHolder* holder = SkeletonComponent();
    return holder != nullptr ? holder->GetSkeleton() : nullptr;
}

void SkeletonUtilityCustom::RegisterBone(SkeletonUtilityBoneCustom& bone) {
    // Collecting is put off until the next local phase, so many registrations cost one pass; a
    // duplicate asks for none.
    if (AddOnce(_boneComponents, bone)) _needToReprocessBones = true;
}

void SkeletonUtilityCustom::RegisterConstraint(SkeletonConstraint& constraint) {
    if (AddOnce(_constraintComponents, constraint)) _needToReprocessBones = true;
}

void SkeletonUtilityCustom::ResubscribeEvents() {
    // Disabling first drops the old callbacks, so enabling does not double them.
    OnDisable();
    OnEnable();
}

void SkeletonUtilityCustom::CollectBones() {
    Skeleton* skeleton = GetSkeleton();
    if (skeleton == nullptr) return;
    // Without a root the lists are dropped and the reprocess flag keeps its value.
    if (!_boneRoot) {
        _boneComponents.clear();
        _constraintComponents.clear();
        return;
    }
    for (const Ref<SkeletonUtilityBoneCustom>& component : _boneComponents) {
        // DoUpdate is what looks the bone up. A component whose bone is still missing afterwards
        // is skipped and does not affect the flags.
        if (!component->_bone) component->DoUpdate();
        if (!component->_bone) continue;
        // Both flags are only raised in this method, so one matching bone is enough, whatever
        // follows it.
        _hasOverrideBones |= component->_mode == SkeletonUtilityBoneCustom::Mode::Override;
        _hasConstraints |= IsConstraintTarget(*skeleton, component->_bone.Get());
    }
    _hasConstraints |= !_constraintComponents.empty();
    if (_skeletonAnimation) SubscribeToLatePhases();
    _needToReprocessBones = false;
}

void SkeletonUtilityCustom::OnEnable() {
    if (!_skeletonRenderer) _skeletonRenderer = GetComponent<SkeletonRenderer>();
    if (!_skeletonGraphic) _skeletonGraphic = GetComponent<SkeletonGraphic>();
    // An animator beside the renderer is preferred, then one beside the graphic, then one on this
    // object.
    if (!_skeletonAnimation && _skeletonRenderer)
        _skeletonAnimation = _skeletonRenderer->GetComponent<SkeletonAnimator>();
    if (!_skeletonAnimation && _skeletonGraphic)
        _skeletonAnimation = _skeletonGraphic->GetComponent<SkeletonAnimator>();
    if (!_skeletonAnimation) _skeletonAnimation = GetComponent<SkeletonAnimator>();

    if (SkeletonHolder* holder = SkeletonComponent()) {
        // Removing first keeps a single subscription when OnEnable runs again.
        holder->OnRebuild.RemoveAll(this);
        holder->OnRebuild.Add(this, &SkeletonUtilityCustom::HandleRendererReset);
    }
    // The canvas matters only when a graphic, and no renderer, draws the skeleton.
    if (!_skeletonRenderer && _skeletonGraphic) FindCanvas();
    if (_skeletonAnimation) {
        _skeletonAnimation->OnUpdateLocal.RemoveAll(this);
        _skeletonAnimation->OnUpdateLocal.Add(this, &SkeletonUtilityCustom::UpdateLocal);
    }
    CollectBones();
}

void SkeletonUtilityCustom::Update() {
    if (const Skeleton* skeleton = GetSkeleton(); skeleton != nullptr && _boneRoot) {
        const Vec2 scale = skeleton->Scale();
        // For a skeleton scale of (-1, 1), flipping by rotation gives a root scale of (1, 1, 1)
        // and a half turn about y; otherwise the root scale is (-1, 1, 1), a mirrored one.
        const Vec3 rootScale = WithZ(_flipBy180DegreeRotation ? glm::abs(scale) : scale, 1.0f);
        // Rewriting the same scale would make the physics re-read every body under the root.
        if (_boneRoot->LocalScale() != rootScale) _boneRoot->SetLocalScale(rootScale);
        if (_flipBy180DegreeRotation) {
            _boneRoot->SetEulerAngles({scale.y <= 0.0f ? 180.0f : 0.0f, scale.x <= 0.0f ? 180.0f : 0.0f, 0.0f});
        }
    }
    if (_canvas) _positionScale = _canvas->ReferencePixelsPerUnit();
}

void SkeletonUtilityCustom::OnDisable() {
    // Uses the cached holder directly, so that disabling does not search for a new one.
    if (_skeletonComponent) _skeletonComponent->OnRebuild.RemoveAll(this);
    if (!_skeletonAnimation) return;
    _skeletonAnimation->OnUpdateLocal.RemoveAll(this);
    _skeletonAnimation->OnUpdateWorld.RemoveAll(this);
    _skeletonAnimation->OnUpdateComplete.RemoveAll(this);
}

void SkeletonUtilityCustom::FindCanvas() {
    _canvas = _skeletonGraphic->GetComponentInParent<Canvas>();
    if (!_canvas) _canvas = GetComponentInParent<Canvas>();
    if (!_canvas) _positionScale = kPositionScaleWithoutCanvas;
}

void SkeletonUtilityCustom::HandleRendererReset() {
    // The bones must forget their old Bone references first; CollectBones would otherwise judge
    // the new skeleton by stale ones.
    OnReset.Raise();
    CollectBones();
}

void SkeletonUtilityCustom::SubscribeToLatePhases() {
    SkeletonAnimator& animation = *_skeletonAnimation;
    // Clearing both phases first lets this run after each collection without stacking callbacks.
    animation.OnUpdateWorld.RemoveAll(this);
    animation.OnUpdateComplete.RemoveAll(this);
    if (_hasOverrideBones || _hasConstraints) animation.OnUpdateWorld.Add(this, &SkeletonUtilityCustom::UpdateWorld);
    if (_hasConstraints) animation.OnUpdateComplete.Add(this, &SkeletonUtilityCustom::UpdateComplete);
}

void SkeletonUtilityCustom::UpdateLocal() {
    if (_needToReprocessBones) CollectBones();
    // Cleared once per update, here only, so that the world phase does not blend a bone that the
    // local phase has already written.
    for (const Ref<SkeletonUtilityBoneCustom>& bone : _boneComponents) bone->_transformLerpComplete = false;
    UpdateAllBones();
}

void SkeletonUtilityCustom::UpdateWorld() {
    UpdateAllBones();
    // Iterates over a copy, so a constraint that registers another while being applied cannot
    // invalidate the loop.
    const std::vector<Ref<SkeletonConstraint>> constraints = _constraintComponents;
    for (const Ref<SkeletonConstraint>& constraint : constraints) {
        if (constraint) constraint->Apply();
    }
}

void SkeletonUtilityCustom::UpdateAllBones() {
    // With a skeleton but no root, this empties the bone list and the loop below does nothing.
    if (!_boneRoot) CollectBones();
    for (const Ref<SkeletonUtilityBoneCustom>& bone : _boneComponents) bone->DoUpdate();
}

}  // namespace game
