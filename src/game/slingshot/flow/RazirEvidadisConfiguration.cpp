/*
 * Loads the ordered list of slingshot levels from content and rejects a list that could not be
 * played.
 */
#include "game/slingshot/flow/RazirEvidadisConfiguration.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "game/slingshot/levels/RazirEvidadisLevelController.h"

namespace game {

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Setting("levelTemplate", &LevelData::LevelTemplate);
}

void RazirEvidadisConfiguration::Describe(Fields<RazirEvidadisConfiguration>& fields) {
    fields.Setting("levels", &RazirEvidadisConfiguration::_levels);
}

void RazirEvidadisConfiguration::OnValidate() {
    // RazirEvidadisLevelsManager wraps its index by the number of levels, so an empty list would
    // mean a division by zero.
    if (_levels.empty()) throw ContentError("the slingshot mode needs at least one level");
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (!_levels[i].LevelTemplate) throw ContentError(fmt::format("level {} needs its \"levelTemplate\"", i));
    }
}

}  // namespace game
