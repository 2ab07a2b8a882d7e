/*
 * Runs the fight HUD: it shows each side's count against the cap, enables the fight button once
 * two weapon sets are in, and starts the battle. The counts, the cap and the fight itself belong
 * to MapManager, which is reached through its shared instance and must exist before the counts are
 * updated or the fight starts.
 */
#include "game/battle/hud/UIFightManager.h"

#include <fmt/core.h>

#include <string>

#include "engine/content/Fields.h"
#include "game/battle/map/MapManager.h"
#include "game/core/SingleInstance.h"
#include "game/entities/interaction/InteractionManager.h"

namespace game {

namespace {

constexpr int kBattleFrameRate = 60;

// With a cap of 10, a count of 3 gives 3/10. The cap is asked for on each call.
std::string CountText(int count) {
    return fmt::format("{0}/{1}", count, MapManager::MaxAICountPerSide());
}

}  // namespace

void UIFightManager::Describe(Fields<UIFightManager>& fields) {
    fields.Setting("startButton", &UIFightManager::_startButton);
    fields.Setting("chaosText", &UIFightManager::_chaosText);
    fields.Setting("p1CountText", &UIFightManager::_p1CountText);
    fields.Setting("p2CountText", &UIFightManager::_p2CountText);
    fields.Setting("fightStartEvent", &UIFightManager::_fightStartEvent);
    fields.Operation("AddWeaponsSet", &UIFightManager::AddWeaponsSet);
    fields.Operation("StartFight", &UIFightManager::StartFight);
    fields.Operation("ReloadScene", &UIFightManager::ReloadScene);
}

void UIFightManager::OnValidate() {
    // The fight start event is left out of this check, so a HUD without one still passes.
    if (!_startButton || !_chaosText || !_p1CountText || !_p2CountText) {
        throw ContentError("a fight HUD needs its \"startButton\", \"chaosText\", \"p1CountText\" and \"p2CountText\"");
    }
}

void UIFightManager::Inject(Container& container) {
    // Hides the drag hint through the interaction manager's first-drag event, so a scene with this
    // HUD must have that manager bound.
    container.Resolve<InteractionManager>().OnFirstDrag.Add(this, &UIFightManager::DisableDragText);
}

void UIFightManager::Awake() {
    // The frame rate is set only by the HUD that succeeds in claiming the shared instance, so a
    // refused duplicate does not touch it.
    if (ClaimInstance(Instance, *this)) Time::SetTargetFrameRate(kBattleFrameRate);
}

void UIFightManager::UpdatePlayerCount() const {
    _p1CountText->SetText(CountText(MapManager::Instance->GetP1Count()));
    _p2CountText->SetText(CountText(MapManager::Instance->GetP2Count()));
}

void UIFightManager::AddWeaponsSet() {
    // Counts before comparing: the first call gives 1 and does nothing, the second gives 2 and
    // enables the button. Later calls enable it again.
    if (++_weaponsSet >= 2) EnableFightButton();
}

void UIFightManager::StartFight() const {
    // Raised before the button is hidden and the map starts the fight, so the event marks the
    // moment just before the start.
    _fightStartEvent.Raise();
    _startButton->SetActive(false);
    _chaosText->SetActive(true);
    MapManager::Instance->StartFight();
}

}  // namespace game
