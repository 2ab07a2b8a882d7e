/*
 * Holds a tree as JSON and produces its root with the arguments filled in. Nodes are not built
 * here; BehaviourTreeOwner does that from the JSON that RootWith returns.
 */
#include "engine/ai/trees/BehaviourTree.h"

#include "engine/content/Fields.h"

namespace engine {
namespace {

// Replaces whole strings only: with wait = 2, {"seconds": "%wait"} becomes {"seconds": 2}, while a
// '%' further inside a string is left alone. Member names are not replaced, and an inserted value
// is not searched again.
void FillInArguments(Json& json, const Json& arguments) {
    if (json.IsString() && json.AsString().starts_with('%')) {
        const Json* argument = arguments.Find(std::string_view(json.AsString()).substr(1));
        if (argument == nullptr) json.Fail("the tree has no such argument");
        json = *argument;
    } else if (json.IsObject()) {
        for (Json::Member& member : json.Members()) FillInArguments(member.value, arguments);
    } else if (json.IsArray()) {
        Json filled = Json::Array();
        for (Json item : json.Items()) {
            FillInArguments(item, arguments);
            filled.Push(std::move(item));
        }
        json = std::move(filled);
    }
}

}  // namespace

void BehaviourTree::Describe(Fields<BehaviourTree>& fields) {
    fields.Setting("variables", &BehaviourTree::_variables);
    fields.Setting("arguments", &BehaviourTree::_arguments);
    fields.Setting("root", &BehaviourTree::_root);
}

Json BehaviourTree::RootWith(const Json& arguments) const {
    Json all = _arguments;
    for (const auto& [name, value] : arguments.Members()) {
        // The tree's defaults double as the list of allowed names, so a misspelt argument fails
        // instead of being ignored.
        if (all.Find(name) == nullptr) value.Fail("the tree has no such argument");
        all.Set(name, value);
    }
    Json root = _root.nodes;
    FillInArguments(root, all);
    return root;
}

void Codec<BehaviourTree::Source>::Read(const Json& json, BehaviourTree::Source& source, const Reader& reader) {
    source = {json, &reader.GetLibrary()};
}

}  // namespace engine
