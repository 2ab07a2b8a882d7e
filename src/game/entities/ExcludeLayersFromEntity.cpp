/*
 * Adds a layer mask to, or removes it from, what each listed collider of an entity ignores. The
 * timed form is a routine that excludes, waits and reincludes, and one cancellation source ties it
 * to the latest call.
 */
#include "game/entities/ExcludeLayersFromEntity.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"

namespace game {

void ExcludeLayersFromEntity::Describe(Fields<ExcludeLayersFromEntity>& fields) {
    fields.Setting("layersToExclude", &ExcludeLayersFromEntity::_layersToExclude);
    fields.Setting("entity", &ExcludeLayersFromEntity::_entity);
    fields.Operation("ExcludeLayers", &ExcludeLayersFromEntity::ExcludeLayers);
    fields.Operation("ReincludeLayers", &ExcludeLayersFromEntity::ReincludeLayers);
    fields.Operation("ExcludeForSeconds", &ExcludeLayersFromEntity::ExcludeForSeconds);
}

void ExcludeLayersFromEntity::OnValidate() {
    if (!_entity) throw ContentError("needs an entity");
}

void ExcludeLayersFromEntity::ExcludeLayers() {
    for (const Ref<Collider>& collider : _entity->GetColliders()) {
        if (collider) collider->SetExcludedLayers(collider->ExcludedLayers() | _layersToExclude);
    }
}

void ExcludeLayersFromEntity::ReincludeLayers() {
    for (const Ref<Collider>& collider : _entity->GetColliders()) {
        // Clears just the bits of the mask: with 0110 excluded and a mask of 0010, 0100 stays
        // excluded.
        if (collider) collider->SetExcludedLayers(collider->ExcludedLayers() & ~_layersToExclude);
    }
}

void ExcludeLayersFromEntity::ExcludeForSeconds(float seconds) {
    // The earlier wait has to end first, or it would reinclude the layers too soon: calls for 5
    // seconds at 0 and at 3 must end at 8, not at 5.
    _excludeTaskCancellationToken.Cancel();
    _excludeTaskCancellationToken = {};
    StartRoutine(*this, ExcludeFor(seconds, _excludeTaskCancellationToken.Token()));
}

Task<> ExcludeLayersFromEntity::ExcludeFor(float seconds, CancellationToken token) {
    ExcludeLayers();
    co_await Delay(seconds, token);
    ReincludeLayers();
}

}  // namespace game
