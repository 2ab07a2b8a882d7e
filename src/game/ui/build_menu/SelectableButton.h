#pragma once

#include "engine/inject/Contracts.h"
#include "engine/ui/Button.h"
#include "game/core/Prelude.h"

namespace game {

/// A button of the build menu that changes its colours while it is the chosen one.
class SelectableButton : public Component, public IDisposable {
public:
    static void Describe(Fields<SelectableButton>& fields);

    void Select() { ShowColors(_selectedBackgroundColor, _selectedIconColor); }
    void Unselect() { ShowColors(_ogBackgroundColor, _ogIconColor); }
    void Dispose() override { _button->OnClick.Clear(); }

protected:
    SelectableButton() = default;

    void OnValidate() override;

    /// Takes the present colours as the unselected look, and activates the button under that name.
    void Prepare(const std::string& name, const Sprite* icon);
    virtual void OnClick() = 0;

    Ref<Image> _icon;

private:
    void ShowColors(Color background, Color icon);

    Ref<Button> _button;
    Ref<Image> _backgroundImage;
    Color _selectedBackgroundColor;
    Color _selectedIconColor;
    Color _ogBackgroundColor;
    Color _ogIconColor;
};

}  // namespace game
