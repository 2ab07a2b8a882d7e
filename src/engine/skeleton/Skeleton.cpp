/*
 * Turns skeleton content into posed bones and draws the pictures that hang on them. The
 * constructor builds the bones and resolves constraint names to bone pointers, then SetSkin
 * decides which bones are active and which pictures show. UpdateWorld goes from local rotations to
 * world transforms, and both bounds and drawing read those transforms, so they show the pose of
 * the last update. After a change to a bone's local pose or to the scale, UpdateWorld has to run
 * again.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace engine {
namespace {

/// The angle between sides `a` and `b` of a triangle, in degrees; flat when the sides cannot close.
float AngleOpposite(float opposite, float a, float b) {
    // Law of cosines: sides 3 and 4 opposite 5 give (9 + 16 - 25) / 24 = 0, so 90 degrees.
    // Opposite 10 gives about -3.1, which is clamped to -1, so 180. The lower bound on the divisor
    // keeps a side of length zero from dividing by zero.
    return std::acos(Clamp((a * a + b * b - opposite * opposite) / std::max(2.0f * a * b, 1e-9f), -1.0f, 1.0f)) *
           kRadToDeg;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data) : _data(data) {
    // Parents are listed before their children, so FindBone already sees them; for the first bone
    // the list is still empty and the parent is null. Each bone has its own allocation, so
    // pointers to it outlast the growth of the vector.
    for (const auto& [name, bone] : data.bones)
        _bones.push_back(std::make_unique<Bone>(name, bone, FindBone(bone.parent)));
    for (const auto& [name, ik] : data.ikConstraints) {
        _ikConstraints.push_back({FindBone(ik.bone), FindBone(ik.target), ik.mix, ik.bendClockwise});
    }
    for (const auto& [name, pull] : data.transformConstraints) {
        _transformConstraints.push_back(
            {FindBone(pull.bone), FindBone(pull.target), pull.positionMix, pull.rotationMix});
    }
    SetSkin({});
    UpdateWorld();
}

Bone* Skeleton::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(_bones, name, &Bone::Name);
    return bone != _bones.end() ? bone->get() : nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = _data.FindSkin(name);
    if (skin == nullptr && !name.empty()) throw InvalidOperation("The skeleton has no skin " + std::string(name));
    // Bones come parents first, so a parent's flag is settled before its children read it, and one
    // inactive bone switches off its whole branch. Only the chosen skin's bone list counts here;
    // the default skin fills in attachments, not bones.
    for (const auto& bone : _bones) {
        const bool listed = skin != nullptr && std::ranges::count(skin->bones, bone->Name()) > 0;
        bone->_active =
            (listed || !bone->Data().needsSkin) && (bone->Parent() == nullptr || bone->Parent()->IsActive());
    }

    _pictures.clear();
    for (const auto& [slotName, slot] : _data.slots) {
        const Attachment* attachment = nullptr;
        for (const Skin* source : {skin, _data.FindSkin({})}) {
            if (attachment == nullptr && source != nullptr)
                attachment = source->FindAttachment(slotName, slot.attachment);
        }
        const Bone* bone = FindBone(slot.bone);
        // Bounding boxes without a sprite drop out here. Pictures keep the order of the slots,
        // which is the order of drawing.
        if (attachment != nullptr && attachment->sprite != nullptr && bone->IsActive()) {
            _pictures.push_back({bone, attachment, slot.color});
        }
    }
}

void Skeleton::UpdateWorld() {
    // IK adds its turns to appliedRotation, so each update starts again from the local rotation;
    // otherwise the turns would pile up.
    for (const auto& bone : _bones) bone->appliedRotation = bone->rotation;
    RootBone().Place(Frame());
    for (const IkConstraint& constraint : _ikConstraints) Apply(constraint);
    for (const TransformConstraint& constraint : _transformConstraints) Apply(constraint);
}

Rect Skeleton::PictureBounds() const {
    std::vector<Vec2> corners;
    for (const Picture& picture : _pictures) {
        const Rect box = picture.ToSkeleton().Enclose(picture.attachment->sprite->Area());
        corners.insert(corners.end(), {box.Min(), box.Max()});
    }
    return Rect::Around(corners);
}

void Skeleton::Draw(Painter& painter, const Paint& paint) const {
    const Affine toScreen = painter.GetTransform();
    for (const Picture& picture : _pictures) {
        Paint tinted = paint;
        tinted.color = paint.color * picture.color;
        painter.SetTransform(toScreen * picture.ToSkeleton());
        painter.DrawSprite(*picture.attachment->sprite, picture.attachment->sprite->Area(), tinted);
    }
    painter.SetTransform(toScreen);
}

// Solved in the space of the upper bone's parent, where both bones' rotations are plain angles.
void Skeleton::Apply(const IkConstraint& constraint) const {
    Bone& lower = *constraint.bone;
    // The root has no parent to turn, which is why validation refuses it as the bone of an IK
    // constraint.
    Bone& upper = *lower.Parent();
    if (constraint.mix <= 0.0f || !lower.IsActive()) return;

    const Affine space = upper.Parent() != nullptr ? upper.Parent()->World() : Frame();
    const Vec2 reach = space.Inverse().Point(constraint.target->World().origin) - upper.position;
    const Vec2 upperSide = lower.position * upper.scale;
    const float lowerLength = lower.Data().length * lower.scale.x * upper.scale.x;
    const float bend = constraint.bendClockwise ? -1.0f : 1.0f;

    // Upper side 3 and lower length 4 along x with a reach of 5 along x give 53.13 degrees at the
    // shoulder and 90 at the elbow. Bending with +1, the upper goal is -53.13 and the lower goal
    // 180 - 90 = 90. For a target out of reach the angles clamp to 0 and 180, and the chain points
    // straight at it.
    const float atShoulder = AngleOpposite(lowerLength, glm::length(upperSide), glm::length(reach));
    const float atElbow = AngleOpposite(glm::length(reach), glm::length(upperSide), lowerLength);
    const float upperGoal = Heading(reach) - bend * atShoulder - Heading(upperSide);
    const float lowerGoal = Heading(upperSide) + bend * (180.0f - atElbow);
    upper.appliedRotation += DeltaAngle(upper.appliedRotation, upperGoal) * constraint.mix;
    lower.appliedRotation += DeltaAngle(lower.appliedRotation, lowerGoal) * constraint.mix;
    upper.Place(Frame());
}

void Skeleton::Apply(const TransformConstraint& constraint) const {
    Affine& world = constraint.bone->_world;
    const Affine& goal = constraint.target->World();
    const Vec2 origin = Lerp(world.origin, goal.origin, constraint.positionMix);
    // Multiplying from the left turns the bone about the skeleton's origin and so moves its place
    // too. That is why the blended origin is worked out before this line and written back after
    // it.
    world = Affine::From({}, DeltaAngle(world.Angle(), goal.Angle()) * constraint.rotationMix) * world;
    world.origin = origin;
    constraint.bone->PlaceChildren(Frame());
}

}  // namespace engine
