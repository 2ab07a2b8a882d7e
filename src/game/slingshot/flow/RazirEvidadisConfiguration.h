#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "game/core/Prelude.h"

namespace game {

class RazirEvidadisLevelController;

struct LevelData {
    static void Describe(Fields<LevelData>& fields);

    TemplateOf<RazirEvidadisLevelController> LevelTemplate;
};

/// The levels of the slingshot mode, in the order in which they are played. There is at least one.
class RazirEvidadisConfiguration : public Asset {
public:
    static void Describe(Fields<RazirEvidadisConfiguration>& fields);

    const std::vector<LevelData>& Levels() const { return _levels; }

private:
    void OnValidate() override;

    std::vector<LevelData> _levels;
};

}  // namespace game
