/*
 * Writes the scene's objects as JSON, inactive ones included. DumpObjects visits them, and
 * DumpComponents adds what each component's schema writes. The schemas come from the registry of
 * the running Content, so that must exist first.
 */
#include "engine/content/Dump.h"

#include "engine/content/Library.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Json DumpComponents(const GameObject& object) {
    Json components = Json::Object();
    for (Component* component : object.GetComponents<Component>()) {
        const Schema* schema = Content::Library().GetRegistry().FindSchema(*component);
        // The schema expects the address of the complete object, which the cast to void* gives. A
        // component without a schema shows only "enabled".
        Json fields = schema != nullptr ? schema->Write(dynamic_cast<void*>(component)) : Json::Object();
        fields.Set("enabled", component->IsEnabled());
        std::string key = TypeName(typeid(*component));
        // The number counts the entries so far, not those of the type: after Body and Light, a
        // second Light becomes "Light:2".
        if (components.Find(key) != nullptr) key += ":" + std::to_string(components.Members().size());
        components.Set(key, std::move(fields));
    }
    return components;
}

}  // namespace

Json DumpObjects() {
    Json objects = Json::Array();
    Scene::Visit(Inactive::Include, [&](const GameObject& object) {
        Json entry = Json::Object();
        entry.Set("name", object.Name());
        entry.Set("path", object.Path());
        entry.Set("active", object.IsActive());
        entry.Set("layer", Scene::Layers().NameOf(object.Layer()));
        entry.Set("position", WriteValue(object.GetTransform().Position()));
        entry.Set("rotation", WriteValue(object.GetTransform().Rotation()));
        entry.Set("components", DumpComponents(object));
        objects.Push(std::move(entry));
    });
    return objects;
}

}  // namespace engine
