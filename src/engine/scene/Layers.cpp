/*
 * Turns a JSON description into layer names, named masks and a symmetric table of which layers
 * collide. Names are read first, then groups, then the pairs to ignore, since each step looks up
 * what the earlier ones stored. A lookup tries the layers before the groups, so a layer hides a
 * group of the same name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

namespace engine {

Layers::Layers() : _groups{{"Everything", kAllLayers}} {
    _names[0] = "Default";
    _matrix.fill(kAllLayers);
}

Layers::Layers(const Json& description) : Layers() {
    const Json& names = description.At("layers");
    if (names.Items().size() > kLayerCount) names.Fail("there can be at most 32 layers");
    std::ranges::transform(names.Items(), _names.begin(), &Json::AsString);
    // Each group is stored before the next is read, so a later one can be built from it.
    for (const auto& [name, members] : description.At("groups").Members()) _groups.push_back({name, ReadMask(members)});
    for (const Json& pair : description.At("ignore").Items()) Separate(ReadMask(pair.At(0)), ReadMask(pair.At(1)));
}

std::optional<int> Layers::Find(std::string_view name) const {
    // Unused slots hold empty names, so an empty name must match nothing.
    for (int layer = 0; layer < kLayerCount && !name.empty(); ++layer) {
        if (_names.at(layer) == name) return layer;
    }
    return std::nullopt;
}

std::optional<LayerMask> Layers::FindMask(std::string_view name) const {
    if (const auto layer = Find(name)) return LayerMask::Of(*layer);
    const auto group = std::ranges::find(_groups, name, &Group::name);
    return group != _groups.end() ? std::optional(group->mask) : std::nullopt;
}

int Layers::ReadLayer(const Json& name) const {
    const std::optional<int> layer = Find(name.AsString());
    if (!layer) name.Fail("unknown layer \"" + name.AsString() + "\"");
    return *layer;
}

LayerMask Layers::ReadMask(const Json& names) const {
    LayerMask mask;
    const auto apply = [&](const Json& entry) {
        const std::string_view name = entry.AsString();
        const bool remove = name.starts_with('!');
        const auto found = FindMask(name.substr(remove ? 1 : 0));
        if (!found) entry.Fail("unknown layer \"" + entry.AsString() + "\"");
        // Entries apply in order: with the default names, ["Everything", "!Default"] gives
        // 0xFFFFFFFE, but the reverse order gives all 32 bits.
        mask = remove ? mask & ~*found : mask | *found;
    };
    if (names.IsString()) {
        apply(names);
    } else {
        std::ranges::for_each(names.Items(), apply);
    }
    return mask;
}

void Layers::Separate(LayerMask first, LayerMask second) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        LayerMask& row = _matrix.at(layer);
        // Clearing both directions keeps the table symmetric.
        if (first.Contains(layer)) row = row & ~second;
        if (second.Contains(layer)) row = row & ~first;
    }
}

}  // namespace engine
