#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace engine {

class Library;
class Schema;

/// Turns one merged description into objects: first the whole tree, then the settings, which may refer anywhere in it.
class ObjectBuilder {
public:
    /// `original` is the scene's object that is being copied, if one is.
    explicit ObjectBuilder(const Library& library, const GameObject* original = nullptr)
        : _library(library), _original(original) {}

    std::unique_ptr<GameObject> Build(const std::string& name, const Json& description);

private:
    struct Unread {
        Component* component;
        const Schema* schema;
        const Json* settings;
    };

    void Fill(GameObject& object, const Json& description);
    void Apply(GameObject& object, const std::string& key, const Json& value);
    void AddComponent(GameObject& object, std::string_view key, const Json& settings);

    const Library& _library;
    const GameObject* _original;
    std::vector<Unread> _unread;
};

}  // namespace engine
