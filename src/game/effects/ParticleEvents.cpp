/*
 * Exposes the stop event to content as a setting and DeleteObject as an operation.
 */
#include "game/effects/ParticleEvents.h"

#include "engine/content/Fields.h"

namespace game {

void ParticleEvents::Describe(Fields<ParticleEvents>& fields) {
    fields.Setting("onStopped", &ParticleEvents::OnStopped);
    fields.Operation("DeleteObject", &ParticleEvents::DeleteObject);
}

}  // namespace game
