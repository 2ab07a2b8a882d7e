#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// What the components that show a skeleton have in common: they own it, and tell when it is made anew.
class SkeletonHolder {
public:
    virtual ~SkeletonHolder() = default;

    /// Whether there is skeleton data.
    bool IsValid() const { return _skeletonData != nullptr; }
    /// Made on first use; null without data.
    Skeleton* GetSkeleton() const;
    /// Replaces the skeleton, and with it all bones, by one at rest.
    void Rebuild(const SkeletonData* data);

    Event<> OnRebuild;

protected:
    template <class Holder>
    static void DescribeSkeleton(Fields<Holder>& fields) {
        fields.Setting("skeletonData", &SkeletonHolder::_skeletonData);
        fields.Setting("skin", &SkeletonHolder::_skin);
    }

    /// Throws `ContentError` when the data lacks the skin.
    void CheckSkin() const;

private:
    const SkeletonData* _skeletonData = nullptr;
    std::string _skin;
    mutable std::unique_ptr<Skeleton> _skeleton;
};

}  // namespace engine
