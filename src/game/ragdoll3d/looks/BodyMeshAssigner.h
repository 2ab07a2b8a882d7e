#pragma once

#include <map>

#include "engine/render/MeshRenderer.h"
#include "game/core/Prelude.h"
#include "game/ragdoll3d/looks/BodyMeshPartsSO.h"

namespace game {

/// Dresses a body's renderers in a set of meshes while its template is read. It does nothing once the object lives.
class BodyMeshAssigner : public Component {
public:
    static void Describe(Fields<BodyMeshAssigner>& fields);

private:
    void OnValidate() override;

    const BodyMeshPartsSO* _meshParts = nullptr;
    std::map<BodyMeshPart, Ref<MeshRenderer>> _renderers;
    bool _setPartsMeshes = false;
};

}  // namespace game
