#pragma once

#include "engine/content/Asset.h"
#include "game/core/Prelude.h"

namespace game {

/// The layers on which a weapon may find a holder.
class WeaponManagerConfiguration : public Asset {
public:
    static void Describe(Fields<WeaponManagerConfiguration>& fields);

    LayerMask GetAssignableLayers() const { return _assignableLayers; }

private:
    LayerMask _assignableLayers;
};

}  // namespace game
