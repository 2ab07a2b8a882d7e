// The operations of SkeletonUtilityCustom that build bone objects and colliders from a skeleton.
#include "engine/ui/RectTransform.h"
#include "game/ragdoll3d/bridge/SkeletonUtilityCustom.h"

namespace game {

// Creates the root on the first call and keeps it in _boneRoot, so later calls hang their bones
// under the same object. The root is a child of this component's own transform.
Transform& SkeletonUtilityCustom::GetBoneRoot() {
    if (!_boneRoot) _boneRoot = CreateBoneObject("SkeletonUtility-SkeletonRoot", GetTransform()).GetTransform();
    return *_boneRoot;
}

// Builds an object for the root bone alone. CollectBones runs after the spawn so that it sees the
// new component.
GameObject& SkeletonUtilityCustom::SpawnRoot(const BoneChannels& channels) {
    GameObject& root = SpawnBone(Ref(GetSkeleton())->RootBone(), GetBoneRoot(), channels);
    CollectBones();
    return root;
}

// Builds objects for the whole bone tree and calls CollectBones once at the end, not once per
// bone.
GameObject& SkeletonUtilityCustom::SpawnHierarchy(const BoneChannels& channels) {
    GameObject& root = SpawnBoneRecursively(Ref(GetSkeleton())->RootBone(), GetBoneRoot(), channels);
    CollectBones();
    return root;
}

// Makes one bone object and ties it to its bone directly, without a lookup by name. It doesn't
// call CollectBones, so whoever uses it alone has to do that, as SpawnRoot does.
GameObject& SkeletonUtilityCustom::SpawnBone(Bone& bone, Transform& parent, const BoneChannels& channels) {
    GameObject& object = CreateBoneObject(bone.Name(), parent);
    auto& component = object.AddComponent<SkeletonUtilityBoneCustom>();
    component._hierarchy = this;
    component._mode = channels.mode;
    component._position = channels.position;
    component._rotation = channels.rotation;
    component._scale = channels.scale;
    component.Reset();
    // The bone, its name and the valid flag are written after Reset, so that these values stand
    // whatever Reset does to the component's state.
    component._bone = bone;
    component._boneName = bone.Name();
    component._valid = true;

    // An overriding object drives its bone, so it starts from the bone's present pose; otherwise
    // it would pull the bone to the pose of a fresh object. Positions are converted to object
    // units: with a _positionScale of 100, a bone at (1.5, 2) puts the object at (150, 200).
    if (channels.mode == SkeletonUtilityBoneCustom::Mode::Override) {
        Transform& transform = object.GetTransform();
        if (channels.rotation) transform.SetLocalEulerAngles({0.0f, 0.0f, bone.appliedRotation});
        if (channels.position) transform.SetLocalPosition(WithZ(bone.position * _positionScale));
        transform.SetLocalScale(WithZ(bone.scale, 0.0f));
    }
    return object;
}

// Goes depth first and passes each new object on as the parent of its children, so the object tree
// has the same shape as the bone tree.
GameObject& SkeletonUtilityCustom::SpawnBoneRecursively(Bone& bone, Transform& parent, const BoneChannels& channels) {
    GameObject& object = SpawnBone(bone, parent, channels);
    for (Bone* child : bone.Children()) SpawnBoneRecursively(*child, object.GetTransform(), channels);
    return object;
}

// Looks up the skin, then the attachment, then checks its kind; the first step that fails logs its
// own message and returns null before an object is created.
PolygonCollider2D* SkeletonUtilityCustom::AddBoundingBoxObject(const Skeleton& skeleton, const std::string& skinName,
                                                               const std::string& slotName,
                                                               const std::string& attachmentName, Transform& parent,
                                                               bool isTrigger) {
    const Skin* skin = skeleton.Data().FindSkin(skinName);
    if (skin == nullptr) {
        Log::Error("Skin {} not found!", skinName);
        return nullptr;
    }
    const Attachment* attachment = skin->FindAttachment(slotName, attachmentName);
    if (attachment == nullptr) {
        // An empty name stands for the default skin, so the message shows that skin's name instead
        // of a blank.
        const std::string_view shownName = skinName.empty() ? SkeletonData::kDefaultSkin : skinName;
        Log::Error("Attachment in slot '{0}' named '{1}' not found in skin '{2}'.", slotName, attachmentName,
                   shownName);
        return nullptr;
    }
    if (!attachment->IsBoundingBox()) {
        Log::Error("Attachment '{0}' was not a Bounding Box.", attachmentName);
        return nullptr;
    }
    return &AddBoundingBoxObject(attachmentName, *attachment, parent, isTrigger);
}

PolygonCollider2D& SkeletonUtilityCustom::AddBoundingBoxObject(const std::string& name, const Attachment& box,
                                                               Transform& parent, bool isTrigger) {
    return AddBoundingBoxAsComponent(box, Scene::Create("[BoundingBox]" + name, &parent.GetGameObject()), isTrigger);
}

PolygonCollider2D& SkeletonUtilityCustom::AddBoundingBoxAsComponent(const Attachment& box, GameObject& object,
                                                                    bool isTrigger) {
    auto& collider = object.AddComponent<PolygonCollider2D>();
    collider.SetTrigger(isTrigger);
    SetColliderPointsLocal(collider, box);
    return collider;
}

// Replaces the collider's outline with a scaled copy, leaving the attachment untouched: at scale 2
// the point (1, 3) becomes (2, 6). A weighted box gets a warning, but its stored points are still
// used.
void SkeletonUtilityCustom::SetColliderPointsLocal(PolygonCollider2D& collider, const Attachment& box, float scale) {
    if (box.weighted)
        Log::Warning("A polygon collider cannot follow the weighted or animated points of a bounding box.");
    std::vector<Vec2> points = box.boundingBox;
    for (Vec2& point : points) point *= scale;
    collider.SetPoints(std::move(points));
}

// The second value is half the size: a box 4 wide and 2 high with a depth of 1 gives (2, 1, 0.5).
Bounds SkeletonUtilityCustom::GetBoundingBoxBounds(const Attachment& box, float depth) {
    const Rect around = Rect::Around(box.boundingBox);
    return {WithZ(around.Center()), WithZ(around.Size(), depth) / 2.0f};
}

// When a body exists already, isKinematic and gravityScale are ignored and it keeps its own
// settings.
Rigidbody2D& SkeletonUtilityCustom::AddBoneRigidbody2D(GameObject& object, bool isKinematic, float gravityScale) {
    if (auto* existing = object.GetComponent<Rigidbody2D>()) return *existing;
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetKinematic(isKinematic);
    body.SetGravityScale(gravityScale);
    return body;
}

// The bone objects of a SkeletonGraphic belong to a UI canvas, so they get a RectTransform as
// well.
GameObject& SkeletonUtilityCustom::CreateBoneObject(const std::string& name, Transform& parent) const {
    GameObject& object = Scene::Create(name, &parent.GetGameObject());
    if (_skeletonGraphic) object.AddComponent<RectTransform>();
    return object;
}

}  // namespace game
