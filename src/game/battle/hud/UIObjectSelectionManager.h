#pragma once

#include <string>

#include "engine/inject/Container.h"
#include "engine/inject/Contracts.h"
#include "game/battle/hud/UISpawnableItem.h"
#include "game/core/Prelude.h"
#include "game/entities/interaction/ISelectionManager.h"

namespace game {

/// The item bar: keeps one of its buttons chosen and tells the selection manager what a tap spawns.
class UIObjectSelectionManager : public Component, public Injectable {
public:
    static inline Ref<UIObjectSelectionManager> Instance;

    void Inject(Container& container) override;
    void ItemSelected(UISpawnableItem& item, const std::string& itemId);

private:
    void Awake() override;

    Ref<UISpawnableItem> _currentUIItemSelected;
    Ref<ISelectionManager> _selectionManager;
};

}  // namespace game
