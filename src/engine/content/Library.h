#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/System.h"
#include "engine/content/Registry.h"
#include "engine/content/Template.h"
#include "engine/scene/Layers.h"

namespace engine {

/// All content, parsed and checked once, in a table by id. An id is the file's path without its ending and without
/// a leading "templates/"; it is only ever a key into that table.
class Library {
public:
    /// Throws `ContentError`, naming the file and the place, for the first thing that is wrong.
    Library(Registry registry, const std::filesystem::path& folder);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// Null when there is no such asset or it is not a T.
    template <class T>
    const T* Find(std::string_view id) const {
        const auto found = _assets.find(std::string(T::kFolder).append(id));
        return found != _assets.end() ? dynamic_cast<const T*>(found->second.get()) : nullptr;
    }

    template <class T>
    const T& Get(std::string_view id) const {
        const T* asset = Find<T>(id);
        if (asset == nullptr)
            throw ContentError("There is no " + TypeName(typeid(T)) + " \"" + std::string(id) + "\".");
        return *asset;
    }

    /// In the order of their ids.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const auto& [id, asset] : _assets) {
            if (const auto* match = dynamic_cast<const T*>(asset.get())) all.push_back(match);
        }
        return all;
    }

    const std::filesystem::path& Folder() const { return _folder; }
    const Registry& GetRegistry() const { return _registry; }
    Registry& GetRegistry() { return _registry; }
    const Layers& GetLayers() const { return _layers; }

    /// For media loaders.
    void Add(const std::string& id, std::unique_ptr<Asset> asset);

    /// Adds a T, made from its path, for each file with that ending in T's folder. A T that cannot be made from its
    /// file throws, and the error is blamed on the file.
    template <class T>
    void AddEach(std::string_view ending) {
        for (const auto& file : ListFiles(_folder / T::kFolder, ending)) {
            const std::filesystem::path relative = file.lexically_relative(_folder);
            std::unique_ptr<T> asset;
            try {
                asset = std::make_unique<T>(file);
            } catch (const std::exception& error) {
                throw ContentError(relative.generic_string() + ": " + error.what());
            }
            Add(std::filesystem::path(relative).replace_extension().generic_string(), std::move(asset));
        }
    }

    /// Adds one more template or asset, as if `file` had been among the content.
    void AddFile(const std::string& id, Json file);

    /// Runs `check` once every template has its prototype.
    void WhenLoaded(std::function<void()> check) const;

    /// The files with that ending at and below a folder, sorted.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view ending);

private:
    using Files = std::map<std::string, Json, std::less<>>;

    Files ReadFiles() const;
    void Load(const Files& files);
    const Json& Merged(const std::string& id, const Files& files, std::vector<std::string>& chain);
    void Create(const std::string& id, const Json& description);
    void Read(const std::string& id);
    void BuildAfterBases(const std::string& id, const Files& files, std::set<std::string, std::less<>>& built);

    Registry _registry;
    std::filesystem::path _folder;
    Layers _layers;
    Files _descriptions;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    mutable std::vector<std::function<void()>> _checks;
    bool _loading = false;
};

/// The running game's content.
class Content : public System<Content> {
public:
    explicit Content(const engine::Library& library) : _library(library) {}
    static const engine::Library& Library() { return Get()._library; }

private:
    const engine::Library& _library;
};

}  // namespace engine
