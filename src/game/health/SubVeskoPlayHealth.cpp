#include "game/health/SubVeskoPlayHealth.h"

#include "engine/content/Fields.h"

namespace game {

void SubVeskoPlayHealth::Describe(Fields<SubVeskoPlayHealth>& fields) {
    fields.Base<VeskoPlayHealth>();
    fields.Setting("veskoPlayHealth", &SubVeskoPlayHealth::_veskoPlayHealth);
}

}  // namespace game
