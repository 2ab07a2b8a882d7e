/*
 * Wires the two ways out of a won level: hiding the popup lets the waiting win flow continue,
 * while the menu button leaves the scene.
 */
#include "game/slingshot/flow/WinPopup.h"

#include "engine/content/Fields.h"
#include "game/services/AnalyticsManager.h"

namespace game {

void WinPopup::Describe(Fields<WinPopup>& fields) {
    fields.Base<PopupBase>();
    fields.Setting("nextLevelButton", &WinPopup::_nextLevelButton);
    fields.Setting("menuButton", &WinPopup::_menuButton);
}

void WinPopup::OnValidate() {
    PopupBase::OnValidate();
    if (!_nextLevelButton || !_menuButton) {
        throw ContentError("a win popup needs its \"nextLevelButton\" and \"menuButton\"");
    }
}

void WinPopup::Awake() {
    _nextLevelButton->OnClick.Add(this, &WinPopup::ForceHide);
    // This path does not hide the popup, so the win flow does not go on to LeaveLevel; the ad is
    // requested here instead.
    _menuButton->OnClick.Add(this, [] {
        if (AnalyticsManager::Instance) AnalyticsManager::Instance->TryShowRazirEvidadiAd();
        Scene::Load("MainScene");
    });
}

}  // namespace game
