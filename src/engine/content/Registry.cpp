/*
 * Keeps the classes that content may name, found by class name when content is read and by runtime
 * type when a component is at hand. The name keys are views into the schemas' own strings, so the
 * schemas must outlive the registry.
 */
#include "engine/content/Registry.h"

namespace engine {

void Registry::Add(const std::type_info& type, const ComponentType& component) {
    const auto [entry, added] = _components.emplace(component.schema->Name(), component);
    // Adding the same class again is harmless, but two classes that share a name, say in different
    // namespaces, would be indistinguishable in content.
    if (!added && entry->second.schema != component.schema) {
        throw InvalidOperation("Two components are named " + component.schema->Name() + ".");
    }
    _schemas.emplace(type, component.schema);
}

void Registry::Add(const AssetType& asset) {
    _assets.emplace(asset.schema->Name(), asset);
}

const Registry::ComponentType* Registry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found != _components.end() ? &found->second : nullptr;
}

const Registry::AssetType* Registry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found != _assets.end() ? &found->second : nullptr;
}

const Schema* Registry::FindSchema(const Component& component) const {
    // typeid gives the component's dynamic type and the match is exact: a class that was not
    // itself registered gives null even if its base was.
    const auto found = _schemas.find(typeid(component));
    return found != _schemas.end() ? found->second : nullptr;
}

}  // namespace engine
