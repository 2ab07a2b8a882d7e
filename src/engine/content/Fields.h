#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Schema.h"

namespace engine {

/// Handed to `static void T::Describe(Fields<T>&)`, in which a component, asset or record says once what content may
/// set and call, and what a dump shows. A class that adds nothing to its base needs no `Describe` of its own.
template <class T>
class Fields {
public:
    explicit Fields(Schema& schema) : _schema(schema) {}

    template <class Parent>
    void Base() {
        _schema.Inherit(SchemaOf<Parent>(), [](void* self) -> void* { return static_cast<Parent*>(Self(self)); });
    }

    template <class V, class Owner>
    void Setting(std::string_view name, V Owner::* member) {
        _schema.Add(Schema::Field{name, [member](void* self) -> void* { return &(Self(self)->*member); },
                                  &ReadErased<V>, &WriteErased<V>});
    }

    /// A setting whose numbers must lie in `range`.
    template <class V, class Owner>
    void Setting(std::string_view name, V Owner::* member, Range range) {
        static_assert(detail::HasNumbers<V>, "a range is for a setting of numbers");
        _schema.Add(Schema::Field{name, [member](void* self) -> void* { return &(Self(self)->*member); },
                                  &ReadErased<V>, &WriteErased<V>, range, detail::kIsCurve<V>});
    }

    /// Shown in dumps only. `source` is a member, a const method or a function of the object.
    template <class Source>
    void State(std::string_view name, Source source) {
        const auto write = [source](const void* self) {
            return WriteValue(std::invoke(source, *static_cast<const T*>(self)));
        };
        _schema.Add(Schema::Field{name, &Same, nullptr, write});
    }

    /// Callable from event lists. Fixed arguments are read like settings; a reference to an object is given as a path.
    template <class Result, class Owner, class... Parameters>
    void Operation(std::string_view name, Result (Owner::*method)(Parameters...)) {
        AddOperation<Parameters...>(name, method, std::index_sequence_for<Parameters...>());
    }

    template <class Result, class Owner, class... Parameters>
    void Operation(std::string_view name, Result (Owner::*method)(Parameters...) const) {
        AddOperation<Parameters...>(name, method, std::index_sequence_for<Parameters...>());
    }

private:
    template <class P>
    using Bare = std::remove_cvref_t<P>;

    /// How a fixed argument is kept until the call.
    template <class P>
    using Kept = std::conditional_t<std::is_base_of_v<Object, Bare<P>>, Ref<Bare<P>>, Bare<P>>;

    static T* Self(void* self) { return static_cast<T*>(self); }
    static void* Same(void* self) { return self; }

    template <class V>
    static void ReadErased(const Json& json, void* value, const Reader& reader) {
        Codec<V>::Read(json, *static_cast<V*>(value), reader);
    }

    template <class V>
    static Json WriteErased(const void* value) {
        return WriteValue(*static_cast<const V*>(value));
    }

    template <class P>
    static decltype(auto) Unwrap(const Kept<P>& kept) {
        if constexpr (std::is_same_v<Kept<P>, Bare<P>>) {
            return kept;
        } else {
            return *kept;
        }
    }

    template <class... Parameters, class Method, size_t... kIndex>
    void AddOperation(std::string_view name, Method method, std::index_sequence<kIndex...> /*indices*/) {
        const auto call = [method](void* self, [[maybe_unused]] const void* const* arguments) {
            (void)(Self(self)->*method)(*static_cast<Bare<Parameters>*>(const_cast<void*>(arguments[kIndex]))...);
        };
        const auto bind = [=](const Json& json, [[maybe_unused]] const Reader& reader) -> Schema::Operation::Bound {
            if constexpr ((Readable<Kept<Parameters>> && ...)) {
                return
                    [method, kept = std::tuple{ReadValue<Kept<Parameters>>(json.At(kIndex), reader)...}](void* self) {
                        (void)kept;
                        (void)(Self(self)->*method)(Unwrap<Parameters>(std::get<kIndex>(kept))...);
                    };
            } else {
                json.Fail("this operation takes its arguments from the event only");
            }
        };
        _schema.Add(
            Schema::Operation{name, &Same, sizeof...(Parameters), &typeid(void(Bare<Parameters> * ...)), call, bind});
    }

    Schema& _schema;
};

namespace detail {

template <class T, class Described>
void Describe(Schema& schema, void (*describe)(Fields<Described>&)) {
    Fields<T> fields(schema);
    if constexpr (std::is_same_v<T, Described>) {
        describe(fields);
    } else {
        fields.template Base<Described>();
    }
}

}  // namespace detail

template <class T>
const Schema& SchemaOf() {
    static const Schema kSchema = [] {
        Schema schema(typeid(T));
        if constexpr (requires { &T::Describe; }) detail::Describe<T>(schema, &T::Describe);
        return schema;
    }();
    return kSchema;
}

}  // namespace engine
