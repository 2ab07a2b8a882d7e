#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// A picture backdrop, and the colours that carry it on above and below.
struct BackgroundInfo {
    static void Describe(Fields<BackgroundInfo>& fields);

    Color TopBorderColor;
    Color BottomBorderColor;
    const Sprite* BackgroundSprite = nullptr;
};

/// Picks the scene's backdrop: the grid the first time in a run, and after that the grid or any picture by chance.
class BackgroundChooser : public Component {
public:
    static void Describe(Fields<BackgroundChooser>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    void ShowGrid() const;
    void ShowPicture(const BackgroundInfo& picture) const;
    void SetPictureShown(bool shown) const;

    Ref<GameObject> _gridBackgroundGO;
    Ref<SpriteRenderer> _renderer;
    std::vector<BackgroundInfo> _possibleBackgrounds;
    Ref<SpriteRenderer> _topRenderer;  // either strip may be left out
    Ref<SpriteRenderer> _bottomRenderer;
};

}  // namespace game
