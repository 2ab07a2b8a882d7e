/*
 * Links bones into a tree and works out each one's transform into skeleton space from its
 * parent's. `Place` reads the parent's stored result, so it has to run from the top down, and it
 * goes on to the children itself.
 */
#include "engine/skeleton/Bone.h"

namespace engine {

Bone::Bone(const std::string& name, const BoneData& data, Bone* parent)
    : position(data.position),
      rotation(data.rotation),
      scale(data.scale),
      appliedRotation(data.rotation),
      _name(name),
      _data(data),
      _parent(parent) {
    // The parent keeps this address, so a bone must not move in memory once built.
    if (parent != nullptr) parent->_children.push_back(this);
}

bool Bone::InheritsRotation() const {
    return _data.inherits == BoneInheritance::Everything || _data.inherits == BoneInheritance::RotationOnly;
}

bool Bone::InheritsScale() const {
    return _data.inherits == BoneInheritance::Everything || _data.inherits == BoneInheritance::ScaleOnly;
}

void Bone::Place(const Affine& frame) {
    Affine inherited = _parent != nullptr ? _parent->_world : frame;
    // Taken from the full parent transform, so a bone that ignores its parent's turn or scale
    // still stays attached.
    const Vec2 origin = inherited.Point(position);
    if (_data.inherits != BoneInheritance::Everything) {
        // The skeleton's own scale applies to every bone, so it is set aside while the parent's share is picked apart.
        const Affine parent = frame.Inverse() * inherited;
        const Vec2 parentScale(glm::length(parent.x), glm::length(parent.y));
        // Under a parent turned by 90 degrees at scale 2, `RotationOnly` keeps the 90 degrees and
        // uses scale 1.
        inherited = frame * Affine::From({}, InheritsRotation() ? parent.Angle() : 0.0f,
                                         InheritsScale() ? parentScale : Vec2(1.0f));
    }
    _world = inherited * Affine::From({}, appliedRotation, scale);
    _world.origin = origin;
    PlaceChildren(frame);
}

void Bone::PlaceChildren(const Affine& frame) {
    for (Bone* child : _children) child->Place(frame);
}

}  // namespace engine
