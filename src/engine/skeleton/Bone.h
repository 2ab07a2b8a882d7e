#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Affine.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A posed bone of one skeleton, which owns it.
class Bone : public Object {
public:
    Bone(const std::string& name, const BoneData& data, Bone* parent);

    const std::string& Name() const { return _name; }
    const BoneData& Data() const { return _data; }
    Bone* Parent() const { return _parent; }
    const std::vector<Bone*>& Children() const { return _children; }
    /// An inactive bone is not part of the current skin; nothing on it is drawn.
    bool IsActive() const { return _active; }
    bool InheritsRotation() const;
    bool InheritsScale() const;

    /// From the bone's space to the skeleton's, as of the last `Skeleton::UpdateWorld`.
    const Affine& World() const { return _world; }

    // The pose in the parent's space.
    Vec2 position;
    float rotation;
    Vec2 scale;
    /// The rotation after IK constraints.
    float appliedRotation;

private:
    friend class Skeleton;

    /// Places the bone, by its applied rotation, and all below it. `frame` is the skeleton's own scale.
    void Place(const Affine& frame);
    void PlaceChildren(const Affine& frame);

    const std::string& _name;
    const BoneData& _data;
    Bone* _parent;
    std::vector<Bone*> _children;
    bool _active = true;
    Affine _world;
};

}  // namespace engine
