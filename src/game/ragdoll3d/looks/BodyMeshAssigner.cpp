/*
 * Puts a set's meshes on a body's renderers during validation if the flag asks for it, then clears
 * the flag so that the work isn't repeated.
 */
#include "game/ragdoll3d/looks/BodyMeshAssigner.h"

#include "engine/content/Fields.h"

namespace game {

void BodyMeshAssigner::Describe(Fields<BodyMeshAssigner>& fields) {
    fields.Setting("meshParts", &BodyMeshAssigner::_meshParts);
    fields.Setting("renderers", &BodyMeshAssigner::_renderers);
    fields.Setting("setPartsMeshes", &BodyMeshAssigner::_setPartsMeshes);
}

void BodyMeshAssigner::OnValidate() {
    if (!_setPartsMeshes) return;
    if (_meshParts == nullptr) throw ContentError("setPartsMeshes needs meshParts");
    // Empty renderer references are skipped, while a part missing from the set gives its renderer
    // an empty mesh.
    for (const auto& [part, renderer] : _renderers) {
        if (renderer) renderer->SetSharedMesh(_meshParts->MeshOf(part));
    }
    _setPartsMeshes = false;
}

}  // namespace game
