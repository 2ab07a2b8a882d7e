/*
 * Passes the chosen button's item id on to the selection manager and untints the button chosen
 * before.
 */
#include "game/battle/hud/UIObjectSelectionManager.h"

#include "game/core/SingleInstance.h"

namespace game {

void UIObjectSelectionManager::Inject(Container& container) {
    _selectionManager = container.Resolve<ISelectionManager>();
}

void UIObjectSelectionManager::Awake() {
    ClaimInstance(Instance, *this);
}

void UIObjectSelectionManager::ItemSelected(UISpawnableItem& item, const std::string& itemId) {
    // A second tap on the chosen button stops here; going on would untint it, since Select has
    // already coloured it.
    if (_currentUIItemSelected == &item) return;
    if (_currentUIItemSelected) _currentUIItemSelected->UnSelect();
    _currentUIItemSelected = item;
    _selectionManager->SelectInventoryObject(itemId);
}

}  // namespace game
