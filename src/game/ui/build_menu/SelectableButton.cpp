/*
 * Gives tabs and items their shared look and click handling. `Prepare` records the present colours
 * and connects the button to the derived class's `OnClick`. After that, `Select` and `Unselect`
 * switch between the configured colours and the recorded ones, so `Prepare` has to come first.
 */
#include "game/ui/build_menu/SelectableButton.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void SelectableButton::Describe(Fields<SelectableButton>& fields) {
    fields.Setting("button", &SelectableButton::_button);
    fields.Setting("icon", &SelectableButton::_icon);
    fields.Setting("backgroundImage", &SelectableButton::_backgroundImage);
    fields.Setting("selectedBackgroundColor", &SelectableButton::_selectedBackgroundColor);
    fields.Setting("selectedIconColor", &SelectableButton::_selectedIconColor);
}

void SelectableButton::OnValidate() {
    RequireSettings({{"button", _button}, {"icon", _icon}, {"backgroundImage", _backgroundImage}});
}

void SelectableButton::Prepare(const std::string& name, const Sprite* icon) {
    _icon->SetSprite(icon);
    // Must be read while the button is unselected, or `Unselect` would later restore the highlight
    // colours.
    _ogBackgroundColor = _backgroundImage->GetColor();
    _ogIconColor = _icon->GetColor();
    // `OnClick` is virtual, so the handler of the tab or the item is the one that runs.
    _button->OnClick.Add(this, &SelectableButton::OnClick);
    GetGameObject().SetName(name);
    GetGameObject().SetActive(true);
}

void SelectableButton::ShowColors(Color background, Color icon) {
    _backgroundImage->SetColor(background);
    _icon->SetColor(icon);
}

}  // namespace game
