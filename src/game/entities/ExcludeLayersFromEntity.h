#pragma once

#include "engine/async/Cancellation.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

/// Lets an entity's listed colliders pass through some layers, for good or for a while.
class ExcludeLayersFromEntity : public Component {
public:
    static void Describe(Fields<ExcludeLayersFromEntity>& fields);

    void ExcludeLayers();
    void ReincludeLayers();
    /// A second call starts the time afresh.
    void ExcludeForSeconds(float seconds);

private:
    void OnValidate() override;

    Task<> ExcludeFor(float seconds, CancellationToken token);

    LayerMask _layersToExclude;
    Ref<SpawnableEntity> _entity;
    CancellationSource _excludeTaskCancellationToken;
};

}  // namespace game
