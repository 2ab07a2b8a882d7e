/*
 * Keeps the soldiers in two lists, by the side of the divider on which they were added, and has
 * the HUD refresh its counts when a list may have changed. StartFight sets the flag, tells the
 * behaviour trees through the blackboard if there is one, and hides the divider.
 */
#include "game/battle/map/MapManager.h"

#include "engine/ai/trees/GlobalBlackboard.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "game/battle/hud/UIFightManager.h"
#include "game/battle/veteran/BasePlayerAI.h"
#include "game/core/SingleInstance.h"

namespace game {

void MapManager::Describe(Fields<MapManager>& fields) {
    fields.Setting("divider", &MapManager::_divider);
    fields.State("p1AIS", &MapManager::_p1AIS);
    fields.State("p2AIS", &MapManager::_p2AIS);
    fields.State("fightStarted", &MapManager::_fightStarted);
    fields.Operation("StartFight", &MapManager::StartFight);
    fields.Operation("DisableDivider", &MapManager::DisableDivider);
}

void MapManager::OnValidate() {
    if (!_divider) throw ContentError("a map needs its \"divider\"");
}

void MapManager::Awake() {
    ClaimInstance(Instance, *this);
}

void MapManager::AddAI(CharacterBase& soldier, const Vec3& position) {
    auto& side = IsLeftSideOfDivider(position) ? _p1AIS : _p2AIS;
    // A soldier exactly on the divider counts as right, because the side test is a strict
    // less-than. The eleventh on a side is sent away before it is listed, so neither the counts
    // nor the fight button react to it.
    if (std::ssize(side) >= MaxAICountPerSide()) {
        soldier.DespawnTeamLimit();
        return;
    }
    side.emplace_back(soldier);
    if (!_fightStarted) CheckEnablePlay();
    if (UIFightManager::Instance) UIFightManager::Instance->UpdatePlayerCount();
}

void MapManager::RemoveAI(const CharacterBase& soldier) {
    // Both lists are searched, since the soldier may have crossed the divider after it was added.
    // One that was refused is in neither, and nothing is erased.
    std::erase(_p1AIS, &soldier);
    std::erase(_p2AIS, &soldier);
    if (UIFightManager::Instance) UIFightManager::Instance->UpdatePlayerCount();
}

void MapManager::CheckEnablePlay() const {
    if (!_p1AIS.empty() && !_p2AIS.empty() && UIFightManager::Instance) UIFightManager::Instance->EnableFightButton();
}

void MapManager::StartFight() {
    _fightStarted = true;
    if (auto* blackboard = GetComponent<GlobalBlackboard>()) blackboard->Variable<bool>("started") = true;
    // The divider is deactivated, not destroyed, because IsLeftSideOfDivider still reads its
    // position for soldiers added during the fight.
    DisableDivider();
}

void MapManager::AddObjectToScene(const ObjectPlacementSO& placement, const Vec3& placePos) {
    const bool left = IsLeftSideOfDivider(placePos);
    const TemplateOf<>& source = left ? placement.GetPlayer1Object() : placement.GetPlayer2Object();
    const bool sideIsFull = (left ? GetP1Count() : GetP2Count()) >= MaxAICountPerSide();
    // A full side turns away only templates that contain a BasePlayerAI, and does so before
    // anything is instantiated; other objects are still placed.
    if (sideIsFull && source->GetComponentInChildren<BasePlayerAI>() != nullptr) return;
    (left ? _p1Objects : _p2Objects).emplace_back(Instantiate(source, {.position = placePos}));
}

}  // namespace game
