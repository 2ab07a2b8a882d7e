/*
 * Ties a tree-driven soldier to its surroundings: it registers with the map, probes for ground on
 * each update and switches its tree and animation off on death. Positions come from the animated
 * root and not from the component's own object, so OnValidate refuses a soldier without one.
 */
#include "game/battle/soldier/SoldierAIBT.h"

#include "engine/ai/trees/BehaviourTreeOwner.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/battle/map/MapManager.h"
#include "game/health/Health.h"

namespace game {

namespace {

// The ray starts 0.1 above the root, so that a root level with the ground or just under its
// surface still finds it. That leaves 0.9 of reach below the root.
constexpr float kGroundRayLift = 0.1f;
constexpr float kGroundRayLength = 1.0f;

}  // namespace

void SoldierAIBT::Describe(Fields<SoldierAIBT>& fields) {
    fields.Base<SoldierEntity>();
    fields.Setting("targetRootTransform", &SoldierAIBT::_targetRootTransform);
    fields.Setting("groundLayer", &SoldierAIBT::_groundLayer);
    fields.State("isP1", &SoldierAIBT::_isP1);
    fields.State("isHiding", &SoldierAIBT::_isHiding);
    fields.State("isGrounded", &SoldierAIBT::_isGrounded);
    fields.Operation("SetHiding", &SoldierAIBT::SetHiding);
}

void SoldierAIBT::OnValidate() {
    SoldierEntity::OnValidate();
    if (!_targetRootTransform) throw ContentError("a soldier needs its animated root, \"targetRootTransform\"");
}

void SoldierAIBT::Awake() {
    SoldierEntity::Awake();
    RequireComponent<Health>().OnDeathEvent.Add(this, &SoldierAIBT::Death);
}

void SoldierAIBT::Start() {
    // Without a map the soldier still starts, but `_isP1` keeps its value. The side is read once
    // and doesn't follow later movement.
    if (MapManager* map = MapManager::Instance.Get()) {
        map->AddAI(*this, _targetRootTransform->Position());
        _isP1 = map->IsLeftSideOfDivider(_targetRootTransform->Position());
    }
    SoldierEntity::Start();
}

void SoldierAIBT::Update() {
    const Vec3 origin = _targetRootTransform->Position() + kUp * kGroundRayLift;
    _isGrounded = Physics3D::Raycast(origin, -kUp, kGroundRayLength, _groundLayer).has_value();
}

void SoldierAIBT::OnDestroy() {
    // The map may already be gone by now, for instance when both are torn down together.
    if (MapManager::Instance) MapManager::Instance->RemoveAI(*this);
}

void SoldierAIBT::SetHiding(bool hiding) {
    _isHiding = hiding;
    // The flag and the health's collision switch must change together, or IsHiding would misreport
    // whether hits land.
    RequireComponent<Health>().SetCanCollide(!hiding);
}

void SoldierAIBT::Death() {
    // With the tree off, no more decisions are made for the body. This method leaves the soldier
    // component itself enabled.
    RequireComponent<BehaviourTreeOwner>().SetEnabled(false);
    AnimationController().GetAnimationPlayer().SetEnabled(false);
}

}  // namespace game
