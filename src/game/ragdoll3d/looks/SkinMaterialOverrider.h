#pragma once

#include "engine/render/Material.h"
#include "game/core/Prelude.h"

namespace game {

/// Makes the skeleton on its object draw with a copy of a material, which this one character can then change.
class SkinMaterialOverrider : public Component {
public:
    static void Describe(Fields<SkinMaterialOverrider>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    MaterialPtr _myMat;
};

}  // namespace game
