#include "engine/render/WorldPass.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Depths closer than this count as equal, so that rounding noise does not shuffle the picture.
constexpr float kDepthStep = 0.01f;
/// The usual outline as a share of the screen's height: it is as easy to see at any zoom.
constexpr float kOutlineShare = 1.0f / 170.0f;
constexpr int kOutlineStamps = 16;

/// A drawable, or a sorting group with its members.
struct PictureLayer {
    std::tuple<int, int, float, size_t> key;
    const Drawable* drawable = nullptr;
    std::vector<PictureLayer> members;
};

PictureLayer& AddLayer(std::vector<PictureLayer>& layers, const Sortable& source) {
    const float nearness = std::round(-source.GetTransform().Position().z / kDepthStep);
    layers.push_back({.key = {source.SortingOrder(), source.SortingPriority(), nearness, layers.size()}});
    return layers.back();
}

void SortLayers(std::vector<PictureLayer>& layers) {
    std::ranges::sort(layers, {}, &PictureLayer::key);
}

void CollectLayers(const GameObject& object, std::vector<PictureLayer>& siblings, std::vector<PictureLayer>& topLevel) {
    const auto* group = object.GetComponent<SortingGroup>();
    const bool isGroup = group != nullptr && group->IsActiveAndEnabled();
    std::vector<PictureLayer> members;
    std::vector<PictureLayer>& layers = isGroup ? members : siblings;

    for (const auto& component : object.Components()) {
        const auto* drawable = component->As<Drawable>();
        if (drawable == nullptr || !drawable->IsActiveAndEnabled()) continue;
        AddLayer(drawable->JoinsSortingGroups() ? layers : topLevel, *drawable).drawable = drawable;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) CollectLayers(*child, layers, topLevel);
    }
    if (members.empty()) return;
    SortLayers(members);
    AddLayer(siblings, *group).members = std::move(members);
}

template <class Visitor>
void ForEachDrawable(const PictureLayer& layer, const Visitor& visitor) {
    if (layer.drawable != nullptr) visitor(*layer.drawable);
    for (const PictureLayer& member : layer.members) ForEachDrawable(member, visitor);
}

/// Stamps the silhouette in a ring around its place. That costs a few quads for the one selected thing, where an
/// outline in the shader would cost lookups at every pixel of everything.
void DrawOutline(const Drawable& drawable, Painter& painter, const Affine& view) {
    const std::optional<Outline> outline = drawable.GetOutline();
    if (!outline) return;
    const float radius = outline->width * kOutlineShare * painter.ScreenSize().y;
    painter.SetSilhouette(outline->color);
    for (int stamp = 0; stamp < kOutlineStamps; ++stamp) {
        const float angle = 2.0f * kPi * static_cast<float>(stamp) / kOutlineStamps;
        drawable.Draw(painter, Affine{view.x, view.y, view.origin + radius * Vec2(std::cos(angle), std::sin(angle))});
    }
    painter.SetSilhouette(std::nullopt);
}

}  // namespace

void DrawWorld(Painter& painter) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    painter.Clear(camera->BackgroundColor());
    const Affine view = Affine::From(camera->WorldToScreenPoint(Vec3()), 0.0f, Vec2(camera->PixelsPerUnit()));

    std::vector<PictureLayer> layers;
    Scene::Visit(Inactive::Skip, [&](const GameObject& object) {
        if (object.Parent() == nullptr) CollectLayers(object, layers, layers);
    });
    SortLayers(layers);

    for (const PictureLayer& layer : layers) {
        ForEachDrawable(layer, [&](const Drawable& drawable) { DrawOutline(drawable, painter, view); });
        ForEachDrawable(layer, [&](const Drawable& drawable) { drawable.Draw(painter, view); });
    }
    painter.SetTransform({});
}

}  // namespace engine
