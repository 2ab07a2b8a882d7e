/*
 * Tells the registry about the drawing components and names Sprite::LoadFolder as the loader for
 * "art" media, which makes both available to content.
 */
#include "engine/render/Registration.h"

#include "engine/content/Registry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRender(Registry& registry) {
    registry.Components<LineRenderer, MeshRenderer, SortingGroup, SpriteRenderer>();
    registry.Media("art", &Sprite::LoadFolder);
}

}  // namespace engine
