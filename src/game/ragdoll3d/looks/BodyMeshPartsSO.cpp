/*
 * Keeps a map from body part to mesh, checks the listed meshes on validation, and answers a lookup
 * for an unlisted part with a default Mesh instead of an error.
 */
#include "game/ragdoll3d/looks/BodyMeshPartsSO.h"

#include "engine/content/Fields.h"

namespace game {

void BodyMeshPartsSO::Describe(Fields<BodyMeshPartsSO>& fields) {
    fields.Setting("meshes", &BodyMeshPartsSO::_meshes);
}

Mesh BodyMeshPartsSO::MeshOf(BodyMeshPart part) const {
    const auto mesh = _meshes.find(part);
    return mesh != _meshes.end() ? mesh->second : Mesh();
}

void BodyMeshPartsSO::OnValidate() {
    for (const auto& [part, mesh] : _meshes) mesh.Check();
}

}  // namespace game
