#pragma once

#include "engine/camera/CameraExtension.h"
#include "engine/scene/Component.h"

namespace engine {

/// Says where the main camera should be: after its follow target, as its extensions allow. Of several, the one that
/// was enabled last is in charge.
class VirtualCamera : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// The frame loop's step: moves the camera in charge, then the main camera onto it.
    static void UpdateRig();

    Ref<Transform> Follow() const { return _follow; }
    /// Unset stops following.
    void SetFollow(Ref<Transform> target) { _follow = std::move(target); }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// A cut: following goes on from here. The camera keeps its own distance from the plane if `position` lies in it.
    void ForcePosition(const Vec3& position);

private:
    void OnEnable() override;
    void OnDisable() override;

    CameraState Advance(float seconds);
    Vec2 FollowedPosition(float seconds) const;
    void RunExtensions(CameraStage stage, CameraState& state) const;

    Ref<Transform> _follow;
    Vec2 _followOffset;
    Vec2 _damping;  // seconds of real time in which 99 % of the distance to the target is covered
    float _orthographicSize = 5.0f;
    bool _placed = false;  // until then the camera jumps to its target
};

}  // namespace engine
