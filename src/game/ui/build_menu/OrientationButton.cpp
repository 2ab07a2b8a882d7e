/*
 * Turns the menu's orientation on a click and swaps the sprite to match. The button keeps a facing
 * flag of its own and does not read the menu's, so `Init` must be told the side that the menu
 * already faces.
 */
#include "game/ui/build_menu/OrientationButton.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void OrientationButton::Describe(Fields<OrientationButton>& fields) {
    fields.Setting("button", &OrientationButton::_button);
    fields.Setting("icon", &OrientationButton::_icon);
    fields.Setting("spriteRight", &OrientationButton::_spriteRight);
    fields.Setting("spriteLeft", &OrientationButton::_spriteLeft);
}

void OrientationButton::OnValidate() {
    RequireSettings({{"button", _button}, {"icon", _icon}, {"spriteRight", _spriteRight}, {"spriteLeft", _spriteLeft}});
}

void OrientationButton::Init(BuildMenuController& menu, bool facingRight) {
    _buildMenuController = &menu;
    _facingRight = facingRight;
    UpdateIcon();
    _button->OnClick.Add(this, &OrientationButton::OnClick);
}

void OrientationButton::OnClick() {
    // Menu and flag must turn together: x goes from 1 to -1 as the flag flips, and a second click
    // restores both.
    _buildMenuController->ChangeOrientation();
    _facingRight = !_facingRight;
    UpdateIcon();
}

}  // namespace game
