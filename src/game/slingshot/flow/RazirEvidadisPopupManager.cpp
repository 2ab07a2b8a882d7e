/*
 * Creates the popup asked for under a shared container and gives the caller a task to wait on.
 */
#include "game/slingshot/flow/RazirEvidadisPopupManager.h"

#include "engine/content/Fields.h"

namespace game {

void RazirEvidadisPopupManager::Describe(Fields<RazirEvidadisPopupManager>& fields) {
    fields.Setting("popupContainer", &RazirEvidadisPopupManager::_popupContainer);
    fields.Setting("winPopup", &RazirEvidadisPopupManager::_winPopup);
    fields.Setting("modeWin", &RazirEvidadisPopupManager::_modeWin);
    fields.Setting("losePopup", &RazirEvidadisPopupManager::_losePopup);
}

void RazirEvidadisPopupManager::OnValidate() {
    if (!_popupContainer || !_winPopup || !_modeWin || !_losePopup) {
        throw ContentError("the popups need their \"popupContainer\", \"winPopup\", \"modeWin\" and \"losePopup\"");
    }
}

// This is no coroutine: the popup is instantiated during the call itself, and the task returned is
// the popup's own. A caller that awaits it resumes when that popup is done.
Task<> RazirEvidadisPopupManager::ShowAndHide(const TemplateOf<PopupBase>& popup,
                                              const CancellationToken& token) const {
    return Instantiate(popup, {.parent = &*_popupContainer}).ShowAndHide(token);
}

}  // namespace game
