/*
 * Binds a placement's weapon flag and its two templates to content and refuses a placement that
 * lacks either.
 */
#include "game/battle/map/ObjectPlacementSO.h"

#include "engine/content/Fields.h"

namespace game {

void ObjectPlacementSO::Describe(Fields<ObjectPlacementSO>& fields) {
    fields.Setting("isWeapon", &ObjectPlacementSO::_isWeapon);
    fields.Setting("p1Object", &ObjectPlacementSO::_p1Object);
    fields.Setting("p2Object", &ObjectPlacementSO::_p2Object);
}

void ObjectPlacementSO::OnValidate() {
    // MapManager uses the template of the chosen side without testing it for null.
    if (!_p1Object || !_p2Object) throw ContentError("a placement needs a template for each side");
}

}  // namespace game
