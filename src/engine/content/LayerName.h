#pragma once

#include <string>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"

namespace engine {

/// A setting that names a layer, which must be one of `config/layers.json`.
struct LayerName : std::string {
    LayerName() = default;
    LayerName(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

template <>
struct Codec<LayerName> {
    static void Read(const Json& json, LayerName& name, const Reader& reader) {
        reader.GetLibrary().GetLayers().ReadLayer(json);
        name = LayerName(json.AsString());
    }
    static Json Write(const LayerName& name) { return std::string(name); }
};

}  // namespace engine
