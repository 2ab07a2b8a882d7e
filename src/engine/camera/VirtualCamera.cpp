/*
 * Moves the virtual camera enabled last towards its target and copies the result to the main
 * camera. Each step computes a damped position, lets the extensions on the same object adjust it,
 * and stores the outcome in the camera's own transform. That stored position is where the next
 * step's damping starts.
 */
#include "engine/camera/VirtualCamera.h"

#include <vector>

#include "engine/base/RunState.h"
#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct EnabledVirtualCameras : std::vector<Ref<VirtualCamera>> {};

float DampedShare(float damping, float seconds) {
    // The remaining distance shrinks by a power of the time, so two short steps cover as much as
    // one long one. With a damping of 2, one second leaves 0.01 to the power 0.5, or 0.1, and
    // covers 90 %.
    return damping > 0.0f ? 1.0f - std::pow(0.01f, seconds / damping) : 1.0f;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Setting("follow", &VirtualCamera::_follow);
    fields.Setting("followOffset", &VirtualCamera::_followOffset);
    fields.Setting("damping", &VirtualCamera::_damping, Range::AtLeast(0));
    fields.Setting("orthographicSize", &VirtualCamera::_orthographicSize, Range::Above(0));
}

void VirtualCamera::UpdateRig() {
    const auto& cameras = RunState::Of<EnabledVirtualCameras>();
    if (cameras.empty()) return;
    const CameraState state = cameras.back()->Advance(Time::RealDelta());
    // Without a main camera the virtual one has still advanced.
    if (const Ref<Camera> main = Camera::Main()) {
        main->GetTransform().SetPosition(state.rawPosition);
        main->SetOrthographicSize(state.orthographicSize);
    }
}

void VirtualCamera::ForcePosition(const Vec3& position) {
    // Only a negative z counts as a depth. A position at z 0 given to a camera at z -10 leaves it
    // at -10.
    const float depth = position.z < 0.0f ? position.z : GetTransform().Position().z;
    GetTransform().SetPose(WithZ(XY(position), depth), Quat());
    // Marks the cut as the starting point; otherwise the next step would jump straight to the
    // target.
    _placed = true;
}

void VirtualCamera::OnEnable() {
    RunState::Of<EnabledVirtualCameras>().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(RunState::Of<EnabledVirtualCameras>(), this);
}

CameraState VirtualCamera::Advance(float seconds) {
    CameraState state{WithZ(FollowedPosition(seconds), GetTransform().Position().z), _orthographicSize};
    // Body runs for all extensions before Finalize runs for any, so the last stage sees every body
    // adjustment.
    RunExtensions(CameraStage::Body, state);
    RunExtensions(CameraStage::Finalize, state);
    // Keeps the adjusted position, so a confined camera does not drift on behind its limits.
    GetTransform().SetPosition(state.rawPosition);
    _placed = true;
    return state;
}

Vec2 VirtualCamera::FollowedPosition(float seconds) const {
    const Vec2 position = XY(GetTransform().Position());
    if (!_follow) return position;
    const Vec2 goal = XY(_follow->Position()) + _followOffset;
    if (!_placed) return goal;
    return glm::mix(position, goal, Vec2(DampedShare(_damping.x, seconds), DampedShare(_damping.y, seconds)));
}

void VirtualCamera::RunExtensions(CameraStage stage, CameraState& state) const {
    for (CameraExtension* extension : GetGameObject().GetComponents<CameraExtension>()) {
        if (extension->IsActiveAndEnabled()) extension->AfterStage(stage, state);
    }
}

}  // namespace engine
