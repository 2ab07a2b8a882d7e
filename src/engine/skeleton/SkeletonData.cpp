/*
 * Lists the fields that skeleton content may set, with their ranges, and checks that the names in
 * it fit together. Bones, slots, skins, constraints and motions refer to one another by name, and
 * OnValidate follows these references and throws ContentError at the first that leads nowhere.
 * Skeleton and SkeletonAnimator look the same names up later and use many of the results without a
 * null check, so they depend on these checks.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <ranges>

#include "engine/content/Fields.h"

namespace engine {

void BoneData::Describe(Fields<BoneData>& fields) {
    fields.Setting("parent", &BoneData::parent);
    fields.Setting("position", &BoneData::position);
    fields.Setting("rotation", &BoneData::rotation);
    // Zero and negative scales are refused; mirroring is done with the scale of the whole Skeleton
    // instead.
    fields.Setting("scale", &BoneData::scale, Range::Above(0));
    fields.Setting("length", &BoneData::length, Range::AtLeast(0));
    fields.Setting("inherits", &BoneData::inherits);
    fields.Setting("needsSkin", &BoneData::needsSkin);
}

void SlotData::Describe(Fields<SlotData>& fields) {
    fields.Setting("bone", &SlotData::bone);
    fields.Setting("attachment", &SlotData::attachment);
    fields.Setting("color", &SlotData::color);
}

void Attachment::Describe(Fields<Attachment>& fields) {
    fields.Setting("sprite", &Attachment::sprite);
    fields.Setting("position", &Attachment::position);
    fields.Setting("rotation", &Attachment::rotation);
    fields.Setting("boundingBox", &Attachment::boundingBox);
    fields.Setting("weighted", &Attachment::weighted);
}

void Skin::Describe(Fields<Skin>& fields) {
    fields.Setting("bones", &Skin::bones);
    fields.Setting("attachments", &Skin::attachments);
}

void IkConstraintData::Describe(Fields<IkConstraintData>& fields) {
    fields.Setting("bone", &IkConstraintData::bone);
    fields.Setting("target", &IkConstraintData::target);
    // As a fraction, the mix blends between the bone's own pose at 0 and the full solution at 1.
    fields.Setting("mix", &IkConstraintData::mix, Range::Fraction());
    fields.Setting("bendClockwise", &IkConstraintData::bendClockwise);
}

void TransformConstraintData::Describe(Fields<TransformConstraintData>& fields) {
    fields.Setting("bone", &TransformConstraintData::bone);
    fields.Setting("target", &TransformConstraintData::target);
    fields.Setting("positionMix", &TransformConstraintData::positionMix, Range::Fraction());
    fields.Setting("rotationMix", &TransformConstraintData::rotationMix, Range::Fraction());
}

void SkeletonMotion::Describe(Fields<SkeletonMotion>& fields) {
    // The animator wraps its time by the duration, so zero has to be ruled out.
    fields.Setting("duration", &SkeletonMotion::duration, Range::Above(0));
    fields.Setting("rotations", &SkeletonMotion::rotations);
}

// The order within these lists carries meaning: parents come before children, slots are drawn in
// turn, and later constraints work on what earlier ones left.
void SkeletonData::Describe(Fields<SkeletonData>& fields) {
    fields.Setting("bones", &SkeletonData::bones);
    fields.Setting("slots", &SkeletonData::slots);
    fields.Setting("skins", &SkeletonData::skins);
    fields.Setting("ikConstraints", &SkeletonData::ikConstraints);
    fields.Setting("transformConstraints", &SkeletonData::transformConstraints);
    fields.Setting("motions", &SkeletonData::motions);
}

// Looks up the slot first and the name among its choices second, so the same attachment name may
// stand for different things in different slots. Null covers both a missing slot and a missing
// name.
const Attachment* Skin::FindAttachment(std::string_view slot, std::string_view name) const {
    const NamedList<Attachment>* choices = FindNamed(attachments, slot);
    return choices != nullptr ? FindNamed(*choices, name) : nullptr;
}

void SkeletonData::OnValidate() {
    // Comes first because it also ensures that there is at least one bone, which the use of
    // bones.front() below relies on.
    CheckBoneOrder();
    for (const auto& [name, slot] : slots) {
        RequireBone(slot.bone);
        const auto wears = [&](const auto& skin) {
            return skin.second.FindAttachment(name, slot.attachment) != nullptr;
        };
        // One skin with the attachment is enough. Under a skin that lacks it, and with no default
        // to fall back on, the slot shows nothing. A slot that names no attachment is accepted.
        if (!slot.attachment.empty() && std::ranges::none_of(skins, wears)) {
            throw ContentError("no skin has the attachment \"" + slot.attachment + "\" of slot \"" + name + "\"");
        }
    }
    for (const auto& [name, skin] : skins) {
        for (const std::string& bone : skin.bones) RequireBone(bone);
        for (const auto& [slot, choices] : skin.attachments) {
            if (FindNamed(slots, slot) == nullptr) throw ContentError("unknown slot \"" + slot + "\"");
            for (const auto& [attachment, box] : choices) {
                // No points at all means a picture and passes; one or two points are refused, as a
                // polygon takes three.
                if (box.IsBoundingBox() && box.boundingBox.size() < 3) {
                    throw ContentError("the bounding box \"" + attachment + "\" needs at least three points");
                }
            }
        }
    }
    for (const auto& [name, constraint] : ikConstraints) {
        RequireBone(constraint.bone);
        RequireBone(constraint.target);
        // IK turns the bone and its parent together, and the first bone is the root, which has
        // none.
        if (constraint.bone == bones.front().first) throw ContentError("the bone of \"" + name + "\" needs a parent");
    }
    for (const auto& [name, constraint] : transformConstraints) {
        RequireBone(constraint.bone);
        RequireBone(constraint.target);
    }
    for (const auto& [name, motion] : motions) {
        // The animator dereferences the bone found for each curve, so an unknown name has to be
        // stopped here.
        for (const auto& [bone, curve] : motion.rotations) RequireBone(bone);
    }
}

void SkeletonData::CheckBoneOrder() const {
    if (bones.empty() || !bones.front().second.parent.empty()) throw ContentError("the first bone must be the root");
    for (const auto& [name, bone] : bones | std::views::drop(1)) {
        const BoneData* parent = FindNamed(bones, bone.parent);
        // Both pointers lead into the same vector, so comparing them compares list positions. For
        // the bone at position 2, a parent at 0 or 1 passes, while 3 fails, and so does 2, the
        // bone itself. The loop has to bind by reference, since the address of a copy would say
        // nothing about the order.
        if (parent == nullptr || parent >= &bone)
            throw ContentError("the parent of \"" + name + "\" must come before it");
    }
}

void SkeletonData::RequireBone(const std::string& name) const {
    if (FindNamed(bones, name) == nullptr) throw ContentError("unknown bone \"" + name + "\"");
}

}  // namespace engine
