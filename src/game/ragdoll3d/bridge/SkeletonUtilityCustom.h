#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/Prelude.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityBoneCustom.h"

namespace game {

/// How spawned bone objects drive their bones.
struct BoneChannels {
    SkeletonUtilityBoneCustom::Mode mode = SkeletonUtilityBoneCustom::Mode::Follow;
    bool position = true;
    bool rotation = true;
    bool scale = true;
};

/// The hub between one skeleton and the objects that drive its bones: it runs their writes inside each animation
/// update, so that the drawn skeleton follows simulated bodies.
class SkeletonUtilityCustom : public Component {
public:
    static void Describe(Fields<SkeletonUtilityCustom>& fields);

    bool IsValid() const;
    /// What shows the skeleton; null when nothing does.
    SkeletonHolder* SkeletonComponent() const;
    Skeleton* GetSkeleton() const;
    /// Units of the bone objects for one unit of the skeleton.
    float PositionScale() const { return _positionScale; }

    void RegisterBone(SkeletonUtilityBoneCustom& bone);
    void UnregisterBone(const SkeletonUtilityBoneCustom& bone) { std::erase(_boneComponents, &bone); }
    void RegisterConstraint(SkeletonConstraint& constraint);
    void UnregisterConstraint(const SkeletonConstraint& constraint) { std::erase(_constraintComponents, &constraint); }
    void ResubscribeEvents();
    void CollectBones();

    // For building a rig from the skeleton (SkeletonUtilityCustomAuthoring.cpp).
    /// Creates the root of the bone objects if there is none.
    Transform& GetBoneRoot();
    GameObject& SpawnRoot(const BoneChannels& channels);
    GameObject& SpawnHierarchy(const BoneChannels& channels);
    GameObject& SpawnBone(Bone& bone, Transform& parent, const BoneChannels& channels);
    GameObject& SpawnBoneRecursively(Bone& bone, Transform& parent, const BoneChannels& channels);

    /// The default skin for an empty name. Logs why, and returns null, when there is no such bounding box.
    static PolygonCollider2D* AddBoundingBoxObject(const Skeleton& skeleton, const std::string& skinName,
                                                   const std::string& slotName, const std::string& attachmentName,
                                                   Transform& parent, bool isTrigger = true);
    static PolygonCollider2D& AddBoundingBoxObject(const std::string& name, const Attachment& box, Transform& parent,
                                                   bool isTrigger = true);
    static PolygonCollider2D& AddBoundingBoxAsComponent(const Attachment& box, GameObject& object,
                                                        bool isTrigger = true);
    static void SetColliderPointsLocal(PolygonCollider2D& collider, const Attachment& box, float scale = 1.0f);
    static Bounds GetBoundingBoxBounds(const Attachment& box, float depth = 0.0f);
    /// A body that is there already is returned as it is.
    static Rigidbody2D& AddBoneRigidbody2D(GameObject& object, bool isKinematic = true, float gravityScale = 0.0f);

    /// The skeleton was rebuilt, so all its bones are new.
    Event<> OnReset;

private:
    void OnEnable() override;
    void Start() override { CollectBones(); }
    void Update() override;
    void OnDisable() override;

    void FindCanvas();
    void HandleRendererReset();
    void SubscribeToLatePhases();
    void UpdateLocal();
    void UpdateWorld();
    void UpdateComplete() { UpdateAllBones(); }
    void UpdateAllBones();
    GameObject& CreateBoneObject(const std::string& name, Transform& parent) const;

    Ref<Transform> _boneRoot;
    bool _flipBy180DegreeRotation = false;  // a mirrored skeleton turns the bone root round instead of mirroring it
    Ref<SkeletonRenderer> _skeletonRenderer;
    Ref<SkeletonGraphic> _skeletonGraphic;
    Ref<Canvas> _canvas;
    Ref<SkeletonAnimator> _skeletonAnimation;
    mutable Ref<SkeletonHolder> _skeletonComponent;
    std::vector<Ref<SkeletonUtilityBoneCustom>> _boneComponents;
    std::vector<Ref<SkeletonConstraint>> _constraintComponents;
    float _positionScale = 1.0f;
    bool _hasOverrideBones = false;
    bool _hasConstraints = false;
    bool _needToReprocessBones = false;
};

}  // namespace game
