#pragma once

#include "engine/base/Json.h"
#include "engine/content/Asset.h"

namespace engine {

class Library;
class Reader;
template <class V>
struct Codec;

/// A tree as content. Every owner builds its own nodes from it.
class BehaviourTree : public Asset {
public:
    /// Nodes as they are written, and the content that they refer to.
    struct Source {
        Json nodes;
        const Library* library = nullptr;
    };

    static void Describe(Fields<BehaviourTree>& fields);

    const Json& Variables() const { return _variables; }
    const Source& Root() const { return _root; }

    /// The root with every "%name" replaced by that argument, or by the tree's own default for it.
    Json RootWith(const Json& arguments) const;

private:
    Json _variables = Json::Object();
    Json _arguments = Json::Object();
    Source _root;
};

template <>
struct Codec<BehaviourTree::Source> {
    static void Read(const Json& json, BehaviourTree::Source& source, const Reader& reader);
    static Json Write(const BehaviourTree::Source& source) { return source.nodes; }
};

}  // namespace engine
