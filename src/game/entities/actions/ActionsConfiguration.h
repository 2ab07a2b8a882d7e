#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "game/core/Prelude.h"
#include "game/entities/actions/ActionTypes.h"

namespace game {

/// One button of an action bar.
template <class T>
struct ActionData {
    static void Describe(Fields<ActionData>& fields) {
        fields.Setting("actionType", &ActionData::ActionType);
        fields.Setting("icon", &ActionData::Icon);
        fields.Setting("isToggle", &ActionData::IsToggle);
    }

    T ActionType{};
    const Sprite* Icon = nullptr;
    bool IsToggle = false;  // the button shows an on and an off state
};

using ItemActionData = ActionData<ItemActionType>;
using GlobalActionData = ActionData<GlobalActionType>;

/// The buttons of an action bar, in order.
template <class T>
class ActionsConfiguration : public Asset {
public:
    static void Describe(Fields<ActionsConfiguration>& fields) {
        fields.Setting("actions", &ActionsConfiguration::Actions);
    }

    std::vector<ActionData<T>> Actions;

protected:
    /// Every button shows a picture.
    void OnValidate() override {
        for (const ActionData<T>& action : Actions) {
            if (action.Icon == nullptr)
                throw ContentError("the action " + NameOf(action.ActionType) + " needs an icon");
        }
    }
};

/// The actions on the selected entity.
class ItemActionsConfiguration : public ActionsConfiguration<ItemActionType> {};

/// The actions on the scene.
class GlobalActionsConfiguration : public ActionsConfiguration<GlobalActionType> {};

}  // namespace game
