/*
 * Turns a tap into a tint and an event that carries the button and its inventory name. The bar,
 * subscribed in Start, answers by untinting the button chosen before.
 */
#include "game/battle/hud/UISpawnableItem.h"

#include "engine/content/Fields.h"
#include "game/battle/hud/UIObjectSelectionManager.h"

namespace game {

void UISpawnableItem::Describe(Fields<UISpawnableItem>& fields) {
    fields.Setting("objectInventoryName", &UISpawnableItem::_objectInventoryName);
    fields.Setting("selectedColor", &UISpawnableItem::_selectedColor);
    fields.Setting("onItemSelected", &UISpawnableItem::OnItemSelected);
    fields.Operation("Select", &UISpawnableItem::Select);
}

void UISpawnableItem::Awake() {
    _imageRenderer = RequireComponent<Image>();
    // UnSelect restores this colour, so it has to be read before Select first tints the image.
    _defaultColor = _imageRenderer->GetColor();
}

void UISpawnableItem::Start() {
    // With no bar claimed, the button still tints itself.
    if (UIObjectSelectionManager* bar = UIObjectSelectionManager::Instance.Get()) {
        OnItemSelected.Add(bar, &UIObjectSelectionManager::ItemSelected);
    }
}

void UISpawnableItem::Select() {
    _imageRenderer->SetColor(_selectedColor);
    OnItemSelected.Raise(*this, _objectInventoryName);
}

}  // namespace game
