/*
 * Keeps variable declarations by name and finds their entries; the typed value is made from the
 * declared JSON only on first use.
 */
#include "engine/ai/trees/Blackboard.h"

namespace engine {

void Blackboard::Declare(const Json& variables) {
    for (const auto& [name, value] : variables.Members()) _entries[name].declared = value;
}

Blackboard::Entry& Blackboard::Find(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) throw ContentError("there is no variable \"" + std::string(name) + "\"");
    return found->second;
}

}  // namespace engine
