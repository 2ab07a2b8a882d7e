/*
 * Merges a description with those it builds on into a single JSON object. MergeObject lays down
 * the base, then the template named by "with", then the file's own members, so the later layer
 * wins, and it calls itself for each child. What findBase returns must already be merged, as it is
 * copied without looking up bases of its own.
 */
#include "engine/content/Description.h"

#include <algorithm>

namespace engine {
namespace {

/// An empty object that is blamed on the same place as `model`.
Json EmptyLike(Json model) {
    model.Members().clear();
    return model;
}

// Starts a missing or non-object member as an empty object instead of copying `model`. The caller
// then merges `model` into it, so nulls and "+" keys inside are resolved even when nothing lies
// beneath.
Json& ObjectMember(Json& target, std::string_view key, const Json& model) {
    const Json* existing = target.Find(key);
    if (existing == nullptr || !existing->IsObject()) target.Set(key, EmptyLike(model));
    return *target.Find(key);
}

void MergeMember(Json& target, std::string_view key, const Json& value) {
    if (key.ends_with('+')) {
        key.remove_suffix(1);
        if (target.Find(key) == nullptr) target.Set(key, Json::Array());
        for (const Json& item : value.Items()) target.Find(key)->Push(item);
    } else if (value.IsNull()) {
        target.Erase(key);
    } else if (value.IsObject()) {
        Json& inner = ObjectMember(target, key, value);
        for (const auto& member : value.Members()) MergeMember(inner, member.key, member.value);
    } else {
        target.Set(key, value);
    }
}

// The sources are appended, because a plain list would replace those that came with the base.
void MixIn(Json& target, const Json& addition) {
    for (const auto& [key, value] : addition.Members())
        MergeMember(target, key == kSourcesKey ? key + '+' : key, value);
}

void MergeObject(Json& target, const Json& overlay, const BaseLookup& findBase) {
    if (const Json* base = overlay.Find("base")) {
        // Drops all that `target` held: a child with a "base" of its own keeps nothing inherited
        // from the outer one. The base's name is not passed on.
        target.Members() = findBase(*base).Members();
        target.Erase("name");
    }
    if (const Json* with = overlay.Find("with")) MixIn(target, findBase(*with));
    for (const auto& [key, value] : overlay.Members()) {
        if (key == "base" || key == "with") continue;
        if (key != "children" || !value.IsObject()) {
            MergeMember(target, key, value);
            continue;
        }
        Json& children = ObjectMember(target, key, value);
        for (const auto& [name, child] : value.Members()) {
            if (child.IsNull()) {
                children.Erase(name);
            } else {
                MergeObject(ObjectMember(children, name, child), child, findBase);
            }
        }
    }
}

}  // namespace

Json MergeWithBases(const Json& file, const BaseLookup& findBase) {
    Json merged = EmptyLike(file);
    MergeObject(merged, file, findBase);
    if (merged.Find("type") != nullptr) return merged;
    if (merged.Find(kSourcesKey) == nullptr) merged.Set(kSourcesKey, Json::Array());
    // With B built on A, the list becomes [A, B]. Assets, which have a "type", get no such list.
    merged.Find(kSourcesKey)->Push(file.Source());
    return merged;
}

bool IsRootOf(const Json& description, const std::string& source) {
    const Json* sources = description.Find(kSourcesKey);
    return sources != nullptr &&
           std::ranges::any_of(sources->Items(), [&](const Json& entry) { return entry.AsString() == source; });
}

}  // namespace engine
