/*
 * Lets content set the layer mask that the class hands out through its getter.
 */
#include "game/entities/inventory/WeaponManagerConfiguration.h"

#include "engine/content/Fields.h"

namespace game {

void WeaponManagerConfiguration::Describe(Fields<WeaponManagerConfiguration>& fields) {
    fields.Setting("assignableLayers", &WeaponManagerConfiguration::_assignableLayers);
}

}  // namespace game
