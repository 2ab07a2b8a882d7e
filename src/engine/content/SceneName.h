#pragma once

#include <string>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"

namespace engine {

/// A setting that names a scene, which must be among the content.
struct SceneName {
    static constexpr const char* kFolder = "scenes/";

    std::string name;
};

template <>
struct Codec<SceneName> {
    static void Read(const Json& json, SceneName& scene, const Reader& reader) {
        scene.name = json.AsString();
        if (reader.GetLibrary().Find<Template>(SceneName::kFolder + scene.name) == nullptr) {
            json.Fail("there is no scene \"" + scene.name + "\"");
        }
    }
    static Json Write(const SceneName& scene) { return scene.name; }
};

}  // namespace engine
