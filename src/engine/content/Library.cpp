/*
 * Loads the content folder into a table of assets and templates. The constructor reads the layers,
 * runs the media loaders and hands the remaining JSON files to Load; AddFile sends a single later
 * file the same way. Load merges each file with its bases and creates an empty asset or template
 * for it, then reads the assets, builds the templates, runs the postponed checks and validates, in
 * that order. The merged descriptions stay in the library, so a file added later can build on
 * them.
 */
#include "engine/content/Library.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/content/Description.h"

namespace engine {
namespace {

constexpr std::string_view kLayersFile = "config/layers.json";
constexpr std::string_view kTemplatesFolder = "templates/";

// "templates/enemies/bat.json" becomes "enemies/bat", while "sounds/jump.json" keeps its folder as
// "sounds/jump".
std::string IdOf(std::filesystem::path relative) {
    const std::string id = relative.replace_extension().generic_string();
    return id.starts_with(kTemplatesFolder) ? id.substr(kTemplatesFolder.size()) : id;
}

// Visits the bases named by the description and by its children at any depth, since building a
// template involves them all.
void VisitBases(const Json& description, const std::function<void(const std::string&)>& visit) {
    if (!description.IsObject()) return;
    for (const std::string_view key : {"base", "with"}) {
        if (const Json* base = description.Find(key); base != nullptr && base->IsString()) visit(base->AsString());
    }
    if (const Json* children = description.Find("children"); children != nullptr && children->IsObject()) {
        for (const auto& [name, child] : children->Members()) VisitBases(child, visit);
    }
}

}  // namespace

Library::Library(Registry registry, const std::filesystem::path& folder)
    : _registry(std::move(registry)), _folder(folder) {
    if (!std::filesystem::is_directory(folder)) throw ContentError("There is no content folder at " + folder.string());
    _layers = Layers(Json::Load(folder / kLayersFile, std::string(kLayersFile)));
    // Media assets enter the table before any description is read, so they can be found by then.
    // The layers are ready before both.
    for (const auto& [name, loader] : _registry.MediaLoaders()) loader(folder / name, *this);
    Load(ReadFiles());
}

std::vector<std::filesystem::path> Library::ListFiles(const std::filesystem::path& folder, std::string_view ending) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes loading, and the first error reported,
    // the same on each run.
    std::ranges::sort(files);
    return files;
}

Library::Files Library::ReadFiles() const {
    Files files;
    for (const auto& path : ListFiles(_folder, ".json")) {
        const auto relative = path.lexically_relative(_folder);
        // Folders that belong to a media loader are left to it, whatever JSON they hold.
        if (relative == kLayersFile || _registry.MediaLoaders().contains(relative.begin()->string())) continue;
        // Two paths can share an id, as "templates/items/key.json" and "items/key.json" both give
        // "items/key".
        if (!files.emplace(IdOf(relative), Json::Load(path, relative.generic_string())).second) {
            throw ContentError(relative.generic_string() + ": another file has the same id");
        }
    }
    return files;
}

void Library::Add(const std::string& id, std::unique_ptr<Asset> asset) {
    asset->_id = id;
    if (!_assets.emplace(id, std::move(asset)).second) throw ContentError("Two assets have the id \"" + id + "\".");
}

void Library::AddFile(const std::string& id, Json file) {
    // Drops checks left behind by a load that threw, so that they do not run with this one.
    _checks.clear();
    Load({{id, std::move(file)}});
}

// Everything is created before anything is read, so files may refer to each other in any order.
void Library::Load(const Files& files) {
    _loading = true;
    std::vector<std::string> chain;
    for (const auto& [id, file] : files) Create(id, Merged(id, files, chain));
    for (const auto& [id, file] : files) {
        if (Find<Template>(id) == nullptr) Read(id);
    }
    std::set<std::string, std::less<>> built;
    for (const auto& [id, file] : files) {
        if (Find<Template>(id) != nullptr) BuildAfterBases(id, files, built);
    }
    _loading = false;
    // Loading is already marked as over, so a check that calls WhenLoaded again runs its check at
    // once and does not grow the list being walked.
    for (const auto& check : std::exchange(_checks, {})) check();
    for (const auto& [id, file] : files) {
        try {
            _assets.at(id)->OnValidate();
        } catch (const std::exception& error) {
            // An error that already names this file passes unchanged; others get the file's place
            // added.
            if (std::string_view(error.what()).starts_with(file.Source() + ":")) throw;
            file.Fail(error.what());
        }
    }
}

// Each description is merged once and then served from the table. The references stay valid while
// further ones are added, because a std::map does not move its entries.
const Json& Library::Merged(const std::string& id, const Files& files, std::vector<std::string>& chain) {
    if (const auto done = _descriptions.find(id); done != _descriptions.end()) return done->second;
    chain.push_back(id);
    Json merged = MergeWithBases(files.at(id), [&](const Json& base) -> const Json& {
        const std::string& baseId = base.AsString();
        if (!files.contains(baseId) && !_descriptions.contains(baseId)) base.Fail("unknown base \"" + baseId + "\"");
        // The chain holds the ids now being merged. If a builds on b and b on a, the chain is [a,
        // b] when b asks for a, and the error falls on b's entry.
        if (std::ranges::find(chain, baseId) != chain.end()) base.Fail("the bases run in a circle");
        return Merged(baseId, files, chain);
    });
    chain.pop_back();
    return _descriptions.emplace(id, std::move(merged)).first->second;
}

// So that a mistake in a template that others build on is blamed on its own file, not on the first that uses it.
void Library::BuildAfterBases(const std::string& id, const Files& files, std::set<std::string, std::less<>>& built) {
    if (!built.insert(id).second) return;
    VisitBases(files.at(id), [&](const std::string& base) {
        // A base outside `files` was built by an earlier load. Circles cannot occur here, since
        // Merged has already refused them.
        if (files.contains(base) && Find<Template>(base) != nullptr) BuildAfterBases(base, files, built);
    });
    Read(id);
}

void Library::Create(const std::string& id, const Json& description) {
    const Json* typeName = description.Find("type");
    if (typeName == nullptr) {
        // The name is the last part of the id, "bat" for "enemies/bat". Without a slash, rfind
        // gives npos, and adding 1 wraps to 0, so the whole id is used.
        Add(id, std::make_unique<Template>(*this, id.substr(id.rfind('/') + 1), description));
    } else if (const Registry::AssetType* type = _registry.FindAsset(typeName->AsString())) {
        Add(id, type->make());
    } else {
        typeName->Fail(fmt::format("unknown type of asset \"{}\"", typeName->AsString()));
    }
}

void Library::Read(const std::string& id) {
    Asset* asset = _assets.at(id).get();
    if (auto* object = dynamic_cast<Template*>(asset)) {
        object->_prototype = object->Build();
        return;
    }
    const Json& description = _descriptions.at(id);
    // Create has already refused unknown types, so the lookup succeeds here.
    const Schema& schema = *_registry.FindAsset(description.At("type").AsString())->schema;
    schema.Read(description, dynamic_cast<void*>(asset), Reader(*this), "type");
}

void Library::WhenLoaded(std::function<void()> check) const {
    if (_loading) {
        _checks.push_back(std::move(check));
    } else {
        check();
    }
}

}  // namespace engine
