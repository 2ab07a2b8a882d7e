/*
 * Connects the settings of nodes to content. A parameter's text either becomes a binding, which
 * reads and writes a variable or property elsewhere, or is decoded into the parameter's own value.
 * Child nodes, and bindings other than global ones, are made through the tree owner that is being
 * read.
 */
#pragma once

// What a node's `Describe` needs: `Fields`, and the codecs of parameters and of further nodes.

#include "engine/ai/trees/BehaviourTreeOwner.h"
#include "engine/ai/trees/GlobalBlackboard.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/ai/trees/TreeTypes.h"
#include "engine/content/Fields.h"

namespace engine {

/// A range checks a parameter's own value; a bound one is the variable's to keep.
template <class T>
struct detail::Numbers<Parameter<T>> : detail::Numbers<T> {};

template <class T>
struct Codec<Parameter<T>> {
    static void Read(const Json& json, Parameter<T>& parameter, const Reader& reader) {
        // Kept even when the value is bound or decoded. An empty string leaves the text empty, so
        // `IsSet` stays false.
        parameter._text = json.IsString() ? json.AsString() : json.ToText();
        if (parameter._text.starts_with('$') || parameter._text.starts_with('@')) {
            try {
                parameter._binding = Bind(parameter._text, reader);
            } catch (const std::exception& error) {
                json.Fail(error.what());
            }
        } else if constexpr (Readable<T>) {
            Codec<T>::Read(json, parameter._value, reader);
        } else {
            json.Fail("this parameter must be bound to a variable");
        }
    }

    static Json Write(const Parameter<T>& parameter) { return parameter.Text(); }

private:
    static Accessor<T> Bind(std::string_view text, const Reader& reader) {
        constexpr std::string_view kGlobal = "$global.";
        // Must come before the plain variable case: "$global.hp" also starts with '$' and would be
        // sought in the tree as "global.hp".
        if (text.starts_with(kGlobal)) return BindGlobal(std::string(text.substr(kGlobal.size())));

        BehaviourTreeOwner& owner = BehaviourTreeOwner::BeingRead(reader);
        if (text.starts_with('@')) return TreeTypes::BindProperty<T>(text.substr(1), owner.GetGameObject());

        // Both accessors keep this address, so the variable must stay in place for as long as the
        // parameter is used.
        T* variable = &owner.Variable<T>(text.substr(1));
        return {[variable] { return *variable; }, [variable](const T& value) { *variable = value; }};
    }

    static Accessor<T> BindGlobal(const std::string& name) {
        // The instance and the variable are looked up at each access, so an undeclared name shows
        // up only then, not while content is read.
        return {[name] { return GlobalBlackboard::Instance ? GlobalBlackboard::Instance->Variable<T>(name) : T{}; },
                [name](const T& value) {
                    if (GlobalBlackboard::Instance) GlobalBlackboard::Instance->Variable<T>(name) = value;
                }};
    }
};

template <class T>
    requires std::is_base_of_v<Node, T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const Json& json, std::unique_ptr<T>& node, const Reader& reader) {
        std::unique_ptr<Node> built = BehaviourTreeOwner::BeingRead(reader).BuildNode(json, reader);
        // Checked while `built` still owns the node, so a failure frees it and `node` keeps what
        // it had.
        if (dynamic_cast<T*>(built.get()) == nullptr) json.Fail("expected a " + TypeName(typeid(T)));
        node.reset(static_cast<T*>(built.release()));
    }

    // Writes only whether there is a node, not its contents.
    static Json Write(const std::unique_ptr<T>& node) { return node != nullptr; }
};

}  // namespace engine
