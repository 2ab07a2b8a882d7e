#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/skeleton/Bone.h"
#include "game/core/Prelude.h"

namespace game {

class SkeletonUtilityCustom;

/// Writes its object's pose into one bone of the skeleton above it, once in each animation update.
class SkeletonUtilityBoneCustom : public Component {
public:
    /// Only `Override` writes; a `Follow` bone is left to the animation.
    enum class Mode : uint8_t { Follow, Override };

    static void Describe(Fields<SkeletonUtilityBoneCustom>& fields);

    /// Forgets the bone and looks for it again.
    void Reset();
    void DoUpdate();
    /// Gives the object a kinematic 2D body, and under it a trigger shaped like that bounding box.
    void AddBoundingBox(const std::string& skinName, const std::string& slotName, const std::string& attachmentName);

    /// Whether the bone, written against a parent reference, does not inherit scale.
    bool IncompatibleTransformMode() const { return _incompatibleTransformMode; }

private:
    friend class SkeletonUtilityCustom;

    void OnEnable() override;
    void OnDisable() override;

    bool ResolveBone();
    Vec2 ObjectPosition() const;
    float ObjectAngle() const;

    std::string _boneName;
    Ref<Transform> _parentReference;  // stands in for the parent when the object is not a child of its parent bone's
    Mode _mode = Mode::Follow;
    bool _position = false;
    bool _rotation = false;
    bool _scale = false;
    float _overrideAlpha = 1.0f;  // how much of the way to the object's pose each update goes
    Ref<SkeletonUtilityCustom> _hierarchy;
    Ref<Bone> _bone;
    bool _transformLerpComplete = false;
    bool _valid = false;
    bool _incompatibleTransformMode = false;
};

constexpr auto NamesOf(SkeletonUtilityBoneCustom::Mode /*mode*/) {
    return std::array{"Follow", "Override"};
}

}  // namespace game
