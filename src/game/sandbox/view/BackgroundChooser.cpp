/*
 * Awake makes the one choice of backdrop, and both outcomes end in SetPictureShown, which shows
 * either the grid object or the picture renderer and never both. Whether the grid has been shown
 * is kept in GlobalGameManager, not here, so the answer outlives this component.
 */
#include "game/sandbox/view/BackgroundChooser.h"

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "game/core/GlobalGameManager.h"
#include "game/core/NeededSettings.h"

namespace game {

void BackgroundInfo::Describe(Fields<BackgroundInfo>& fields) {
    fields.Setting("topBorderColor", &BackgroundInfo::TopBorderColor);
    fields.Setting("bottomBorderColor", &BackgroundInfo::BottomBorderColor);
    fields.Setting("backgroundSprite", &BackgroundInfo::BackgroundSprite);
}

void BackgroundChooser::Describe(Fields<BackgroundChooser>& fields) {
    fields.Setting("gridBackgroundGO", &BackgroundChooser::_gridBackgroundGO);
    fields.Setting("renderer", &BackgroundChooser::_renderer);
    fields.Setting("possibleBackgrounds", &BackgroundChooser::_possibleBackgrounds);
    fields.Setting("topRenderer", &BackgroundChooser::_topRenderer);
    fields.Setting("bottomRenderer", &BackgroundChooser::_bottomRenderer);
}

// The border colours go unchecked; a picture without a sprite is reported by its index in the
// list.
void BackgroundChooser::OnValidate() {
    RequireSettings({{"gridBackgroundGO", _gridBackgroundGO}, {"renderer", _renderer}});
    for (size_t i = 0; i < _possibleBackgrounds.size(); ++i) {
        if (_possibleBackgrounds[i].BackgroundSprite == nullptr) {
            throw ContentError(fmt::format("possibleBackgrounds[{}] has no backgroundSprite", i));
        }
    }
}

void BackgroundChooser::Awake() {
    const Ref<GlobalGameManager>& run = GlobalGameManager::Instance;
    // Without a GlobalGameManager there is no record to consult, so the choice falls through to
    // the draw.
    if (run && !run->HasShownGridBackground()) {
        ShowGrid();
        run->ShownGridBackground();
        return;
    }
    // The grid takes part as -1 with the same weight as a picture. With three pictures the draw is
    // -1, 0, 1 or 2; the upper end must stay excluded, as the result is used as an index. An empty
    // list leaves just -1, the grid.
    const int choice = Random::Range(-1, static_cast<int>(_possibleBackgrounds.size()));
    if (choice < 0) {
        ShowGrid();
    } else {
        ShowPicture(_possibleBackgrounds[choice]);
    }
}

void BackgroundChooser::ShowGrid() const {
    SetPictureShown(false);
}

void BackgroundChooser::ShowPicture(const BackgroundInfo& picture) const {
    _renderer->SetSprite(picture.BackgroundSprite);
    if (_topRenderer) _topRenderer->SetColor(picture.TopBorderColor);
    if (_bottomRenderer) _bottomRenderer->SetColor(picture.BottomBorderColor);
    SetPictureShown(true);
}

void BackgroundChooser::SetPictureShown(bool shown) const {
    _gridBackgroundGO->SetActive(!shown);
    _renderer->SetEnabled(shown);
    if (_topRenderer) _topRenderer->SetEnabled(shown);
    if (_bottomRenderer) _bottomRenderer->SetEnabled(shown);
}

}  // namespace game
