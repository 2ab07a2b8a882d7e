#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonHolder.h"

namespace engine {

/// Poses the skeleton on its object every frame, and lets others change the pose at three points on the way.
class SkeletonAnimator : public Component {
public:
    static void Describe(Fields<SkeletonAnimator>& fields);

    /// The frame loop's step, after everything that moves objects.
    static void UpdateAll();

    /// Null when the object shows no valid skeleton.
    Skeleton* GetSkeleton() const;

    /// The motion has set the local poses; the bones are not placed yet.
    Event<> OnUpdateLocal;
    /// The bones are placed. If anything listens, they are placed again afterwards.
    Event<> OnUpdateWorld;
    /// The pose is final.
    Event<> OnUpdateComplete;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Pose();
    void PlayMotion(const Skeleton& skeleton);

    std::string _motion;  // none when empty
    float _time = 0.0f;
};

/// A component that corrects bones once they are placed. Whatever connects the skeleton to objects runs it.
class SkeletonConstraint : public Component {
public:
    virtual void Apply() = 0;
};

}  // namespace engine
