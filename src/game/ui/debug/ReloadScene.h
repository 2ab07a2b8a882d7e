#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A debugging aid: loads the scene again once it is told to.
class ReloadScene : public Component {
public:
    static void Describe(Fields<ReloadScene>& fields);

    void SetReload(bool reload) { _reload = reload; }

private:
    void Update() override;

    bool _reload = false;
};

}  // namespace game
