#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ai/trees/Node.h"
#include "engine/ai/trees/Parameter.h"
#include "engine/content/Fields.h"

namespace engine {

/// The nodes and component properties that trees may name. Each goes by its C++ name without the namespace.
class TreeTypes {
public:
    struct NodeType {
        const Schema* schema;
        std::unique_ptr<Node> (*make)();
    };

    template <class... Types>
    static void Nodes() {
        (NodeTable().insert({SchemaOf<Types>().Name(), {&SchemaOf<Types>(), &Make<Types>}}), ...);
    }

    /// `get` and `set` are methods of the component C.
    template <class C, class Getter, class Setter = std::nullptr_t>
    static void Property(const std::string& name, Getter get, Setter set = nullptr) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, C&>>;
        PropertyTable()[TypeName(typeid(C)) + "." + name] = Binder<T>([=](GameObject& object) {
            const Ref<C> component = object.RequireComponent<C>();
            Accessor<T> accessor{[=] { return std::invoke(get, *component); }, nullptr};
            if constexpr (!std::is_null_pointer_v<Setter>) {
                accessor.set = [component, set](const T& value) { std::invoke(set, *component, value); };
            }
            return accessor;
        });
    }

    static const NodeType* FindNode(std::string_view name);

    /// Throws `ContentError` unless `name` is a property of type T, and `MissingObject` without its component.
    template <class T>
    static Accessor<T> BindProperty(std::string_view name, GameObject& object) {
        const auto* binder = std::any_cast<Binder<T>>(&FindProperty(name));
        if (binder == nullptr) throw ContentError("the property is of another type");
        return (*binder)(object);
    }

private:
    template <class T>
    using Binder = std::function<Accessor<T>(GameObject&)>;

    template <class T>
    static std::unique_ptr<Node> Make() {
        return std::make_unique<T>();
    }

    static const std::any& FindProperty(std::string_view name);
    static std::map<std::string, NodeType, std::less<>>& NodeTable();
    static std::map<std::string, std::any, std::less<>>& PropertyTable();
};

}  // namespace engine
