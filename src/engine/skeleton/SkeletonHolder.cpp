/*
 * Builds the skeleton with its chosen skin when it is first asked for, and drops it when the data
 * is replaced.
 */
#include "engine/skeleton/SkeletonHolder.h"

namespace engine {

Skeleton* SkeletonHolder::GetSkeleton() const {
    if (!_skeleton && IsValid()) {
        _skeleton = std::make_unique<Skeleton>(*_skeletonData);
        _skeleton->SetSkin(_skin);
    }
    return _skeleton.get();
}

void SkeletonHolder::Rebuild(const SkeletonData* data) {
    _skeletonData = data;
    // Dropped before the event, so that listeners calling GetSkeleton get one built from the new
    // data.
    _skeleton.reset();
    OnRebuild.Raise();
}

void SkeletonHolder::CheckSkin() const {
    if (IsValid() && !_skin.empty() && _skeletonData->FindSkin(_skin) == nullptr) {
        throw ContentError("the skeleton has no skin \"" + _skin + "\"");
    }
}

}  // namespace engine
