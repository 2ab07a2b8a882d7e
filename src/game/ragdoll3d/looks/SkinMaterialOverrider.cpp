/*
 * Gives the skeleton and its renderer one shared copy of the configured material when the object
 * awakes, so that changes to it leave the original alone.
 */
#include "game/ragdoll3d/looks/SkinMaterialOverrider.h"

#include "engine/content/Fields.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace game {

void SkinMaterialOverrider::Describe(Fields<SkinMaterialOverrider>& fields) {
    fields.Setting("myMat", &SkinMaterialOverrider::_myMat);
}

void SkinMaterialOverrider::OnValidate() {
    if (!_myMat) throw ContentError("a skin material overrider needs a material");
}

void SkinMaterialOverrider::Awake() {
    const MaterialPtr copy = _myMat->Copy();
    // The override is keyed by the original, so _myMat may only be replaced afterwards.
    RequireComponent<SkeletonRenderer>().OverrideMaterial(*_myMat, copy);
    RequireComponent<Renderer>().SetSharedMaterial(copy);
    _myMat = copy;
}

}  // namespace game
