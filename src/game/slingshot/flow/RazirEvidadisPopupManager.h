#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Template.h"
#include "game/ui/PopupBase.h"

namespace game {

/// Marks the owner of a mode's popups.
class IPopupManager {
protected:
    ~IPopupManager() = default;
};

/// Shows the slingshot mode's popups. Each operation is over when its popup has been hidden.
class RazirEvidadisPopupManager : public Component, public IPopupManager {
public:
    static void Describe(Fields<RazirEvidadisPopupManager>& fields);

    Task<> ShowAndHideWinPopup(const CancellationToken& token) const { return ShowAndHide(_winPopup, token); }
    Task<> ShowAndHideLosePopup(const CancellationToken& token) const { return ShowAndHide(_losePopup, token); }
    Task<> ShowAndHideModeWinPopup(const CancellationToken& token) const { return ShowAndHide(_modeWin, token); }

private:
    void OnValidate() override;
    Task<> ShowAndHide(const TemplateOf<PopupBase>& popup, const CancellationToken& token) const;

    Ref<Transform> _popupContainer;
    TemplateOf<PopupBase> _winPopup;
    TemplateOf<PopupBase> _modeWin;
    TemplateOf<PopupBase> _losePopup;
};

}  // namespace game
