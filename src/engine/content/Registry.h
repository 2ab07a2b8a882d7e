#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Fields.h"

namespace engine {

class Library;

/// The classes that content may name. Each goes by its C++ name without the namespace.
class Registry {
public:
    struct ComponentType {
        const Schema* schema;
        Component& (*add)(GameObject&);
    };

    struct AssetType {
        const Schema* schema;
        std::unique_ptr<Asset> (*make)();
    };

    /// Reads the files of one folder and gives them to `Library::Add`.
    using MediaLoader = std::function<void(const std::filesystem::path& folder, Library& library)>;

    template <class... Types>
    void Components() {
        (Add(typeid(Types), ComponentType{&SchemaOf<Types>(), &AddTo<Types>}), ...);
    }

    /// Assets that are JSON files with a "type".
    template <class... Types>
    void Assets() {
        (Add(AssetType{&SchemaOf<Types>(), &Make<Types>}), ...);
    }

    /// Leaves a top-level folder of the content, JSON files included, to a loader of its own.
    void Media(const std::string& folder, MediaLoader loader) { _media[folder] = std::move(loader); }

    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    const Schema* FindSchema(const Component& component) const;
    const std::map<std::string, MediaLoader>& MediaLoaders() const { return _media; }

private:
    template <class T>
    static Component& AddTo(GameObject& object) {
        return object.AddComponent<T>();
    }

    template <class T>
    static std::unique_ptr<Asset> Make() {
        return std::make_unique<T>();
    }

    void Add(const std::type_info& type, const ComponentType& component);
    void Add(const AssetType& asset);

    std::unordered_map<std::string_view, ComponentType> _components;
    std::unordered_map<std::string_view, AssetType> _assets;
    std::unordered_map<std::type_index, const Schema*> _schemas;
    std::map<std::string, MediaLoader> _media;
};

}  // namespace engine
