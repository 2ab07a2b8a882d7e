#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Entries by name, in the order in which content lists them.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

/// Null when there is no entry of that name.
template <class T>
const T* FindNamed(const NamedList<T>& list, std::string_view name) {
    const auto entry = std::ranges::find(list, name, &std::pair<std::string, T>::first);
    return entry != list.end() ? &entry->second : nullptr;
}

/// What a bone takes over from its parent besides its place.
enum class BoneInheritance : uint8_t { Everything, RotationOnly, ScaleOnly, Nothing };

constexpr auto NamesOf(BoneInheritance /*inheritance*/) {
    return std::array{"Everything", "RotationOnly", "ScaleOnly", "Nothing"};
}

struct BoneData {
    static void Describe(Fields<BoneData>& fields);

    std::string parent;  // listed earlier; empty for the root, which comes first
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f};
    float length = 0.0f;  // along its x axis; what an IK chain reaches with
    BoneInheritance inherits = BoneInheritance::Everything;
    bool needsSkin = false;  // inactive unless the skin lists it
};

/// A place on a bone where one attachment shows. Slots are drawn in their order.
struct SlotData {
    static void Describe(Fields<SlotData>& fields);

    std::string bone;
    std::string attachment;
    Color color = kWhite;
};

/// A picture, or a bounding box: a polygon for colliders that is never drawn.
struct Attachment {
    static void Describe(Fields<Attachment>& fields);

    bool IsBoundingBox() const { return !boundingBox.empty(); }

    const Sprite* sprite = nullptr;
    Vec2 position;
    float rotation = 0.0f;
    std::vector<Vec2> boundingBox;  // in the bone's space
    bool weighted = false;          // its points are meant to follow several bones
};

struct Skin {
    static void Describe(Fields<Skin>& fields);

    /// Null when this skin has none of that name for the slot.
    const Attachment* FindAttachment(std::string_view slot, std::string_view name) const;

    std::vector<std::string> bones;
    NamedList<NamedList<Attachment>> attachments;  // by slot, then by name
};

/// Turns a bone and its parent so that the bone's tip reaches the target.
struct IkConstraintData {
    static void Describe(Fields<IkConstraintData>& fields);

    std::string bone;
    std::string target;
    float mix = 1.0f;
    bool bendClockwise = false;  // the way the bone turns from its parent
};

/// Pulls a bone's place and turn towards the target's.
struct TransformConstraintData {
    static void Describe(Fields<TransformConstraintData>& fields);

    std::string bone;
    std::string target;
    float positionMix = 1.0f;
    float rotationMix = 1.0f;
};

/// A loop of bone turns.
struct SkeletonMotion {
    static void Describe(Fields<SkeletonMotion>& fields);

    float duration = 1.0f;
    NamedList<Curve> rotations;  // by bone: degrees from its rest pose over seconds
};

/// A 2D skeleton at rest, with what it can wear and how it can move.
class SkeletonData : public Asset {
public:
    static constexpr std::string_view kDefaultSkin = "default";

    static void Describe(Fields<SkeletonData>& fields);

    /// The default skin for an empty name; null when there is none of that name.
    const Skin* FindSkin(std::string_view name) const { return FindNamed(skins, name.empty() ? kDefaultSkin : name); }

    NamedList<BoneData> bones;
    NamedList<SlotData> slots;
    NamedList<Skin> skins;
    NamedList<IkConstraintData> ikConstraints;
    NamedList<TransformConstraintData> transformConstraints;
    NamedList<SkeletonMotion> motions;

private:
    void OnValidate() override;

    void CheckBoneOrder() const;
    void RequireBone(const std::string& name) const;
};

}  // namespace engine
