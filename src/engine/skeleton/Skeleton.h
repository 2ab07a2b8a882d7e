#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct IkConstraint {
    Bone* bone;
    Bone* target;
    float mix;
    bool bendClockwise;
};

struct TransformConstraint {
    Bone* bone;
    Bone* target;
    float positionMix;
    float rotationMix;
};

/// One posed instance of a `SkeletonData`.
class Skeleton : public Object {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return _data; }
    Bone& RootBone() const { return *_bones.front(); }
    /// Null when there is none of that name.
    Bone* FindBone(std::string_view name) const;

    /// A negative one mirrors the whole skeleton.
    Vec2 Scale() const { return _scale; }
    void SetScale(const Vec2& scale) { _scale = scale; }
    /// What the skin lacks is taken from the default skin. Throws `InvalidOperation` for an unknown one.
    void SetSkin(std::string_view name);

    std::vector<IkConstraint>& IkConstraints() { return _ikConstraints; }
    std::vector<TransformConstraint>& TransformConstraints() { return _transformConstraints; }

    /// Places all bones from their local poses, then applies the IK and the transform constraints in order.
    void UpdateWorld();

    /// Around all pictures, in the skeleton's space.
    Rect PictureBounds() const;
    /// In the painter's current coordinates.
    void Draw(Painter& painter, const Paint& paint) const;

private:
    struct Picture {
        const Bone* bone;
        const Attachment* attachment;
        Color color;

        Affine ToSkeleton() const { return bone->World() * Affine::From(attachment->position, attachment->rotation); }
    };

    Affine Frame() const { return Affine::From({}, 0.0f, _scale); }
    void Apply(const IkConstraint& constraint) const;
    void Apply(const TransformConstraint& constraint) const;

    const SkeletonData& _data;
    Vec2 _scale{1.0f};
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<Picture> _pictures;
    std::vector<IkConstraint> _ikConstraints;
    std::vector<TransformConstraint> _transformConstraints;
};

}  // namespace engine
