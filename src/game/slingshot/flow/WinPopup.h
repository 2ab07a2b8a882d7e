#pragma once

#include "engine/ui/Button.h"
#include "game/ui/PopupBase.h"

namespace game {

/// Offers the next level, or a break in the sandbox.
class WinPopup : public PopupBase {
public:
    static void Describe(Fields<WinPopup>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    Ref<Button> _nextLevelButton;
    Ref<Button> _menuButton;
};

}  // namespace game
