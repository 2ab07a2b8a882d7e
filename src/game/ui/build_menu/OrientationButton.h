#pragma once

#include "game/ui/build_menu/BuildMenuController.h"

namespace game {

/// Turns the build menu's orientation about, and shows which way it faces. Inert until `Init`.
class OrientationButton : public Component, public IDisposable {
public:
    static void Describe(Fields<OrientationButton>& fields);

    void Init(BuildMenuController& menu, bool facingRight);
    void Dispose() override { _button->OnClick.Clear(); }

private:
    void OnValidate() override;
    void OnClick();
    void UpdateIcon() const { _icon->SetSprite(_facingRight ? _spriteRight : _spriteLeft); }

    Ref<Button> _button;
    Ref<Image> _icon;
    const Sprite* _spriteRight = nullptr;
    const Sprite* _spriteLeft = nullptr;
    Ref<BuildMenuController> _buildMenuController;
    bool _facingRight = false;
};

}  // namespace game
