#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "game/core/Prelude.h"

namespace game {

/// A thing that can be placed on the battlefield, with a template for each side.
class ObjectPlacementSO : public Asset {
public:
    static void Describe(Fields<ObjectPlacementSO>& fields);

    bool IsWeapon() const { return _isWeapon; }
    const TemplateOf<>& GetPlayer1Object() const { return _p1Object; }
    const TemplateOf<>& GetPlayer2Object() const { return _p2Object; }

private:
    void OnValidate() override;

    bool _isWeapon = false;
    TemplateOf<> _p1Object;
    TemplateOf<> _p2Object;
};

}  // namespace game
