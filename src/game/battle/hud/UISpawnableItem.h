#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Image.h"
#include "game/core/Prelude.h"
#include "game/entities/spawning/SpawnTableId.h"

namespace game {

/// One button of the item bar. It is tinted while its item is the chosen one.
class UISpawnableItem : public Component {
public:
    static void Describe(Fields<UISpawnableItem>& fields);

    void Select();
    void UnSelect() const { _imageRenderer->SetColor(_defaultColor); }

    Event<UISpawnableItem&, const std::string&> OnItemSelected;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { OnItemSelected.Clear(); }

    SpawnTableId _objectInventoryName;
    Color _selectedColor;
    Color _defaultColor;
    Ref<Image> _imageRenderer;
};

}  // namespace game
