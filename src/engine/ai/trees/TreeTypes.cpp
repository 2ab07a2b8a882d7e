/*
 * Holds the node types and property binders that trees look up by name. Each table is created at
 * its first use, so types can be registered before `main`. An unknown node gives null, while an
 * unknown property throws.
 */
#include "engine/ai/trees/TreeTypes.h"

namespace engine {

const TreeTypes::NodeType* TreeTypes::FindNode(std::string_view name) {
    const auto found = NodeTable().find(name);
    return found != NodeTable().end() ? &found->second : nullptr;
}

const std::any& TreeTypes::FindProperty(std::string_view name) {
    const auto found = PropertyTable().find(name);
    if (found == PropertyTable().end()) throw ContentError("there is no property \"" + std::string(name) + "\"");
    return found->second;
}

std::map<std::string, TreeTypes::NodeType, std::less<>>& TreeTypes::NodeTable() {
    static std::map<std::string, NodeType, std::less<>> table;
    return table;
}

std::map<std::string, std::any, std::less<>>& TreeTypes::PropertyTable() {
    static std::map<std::string, std::any, std::less<>> table;
    return table;
}

}  // namespace engine
