/*
 * Converts between JSON content and C++ values, choosing the conversion at compile time from the
 * value's type. ReadValue and WriteValue pick a Codec, and the codecs of containers, optionals and
 * ramps call them again for their elements, so nested types need no code of their own. Leaf values
 * go to ReadPlain and WritePlain, records to their schema, and references to objects, assets and
 * templates to the Reader that is passed down through each read. Writing takes no Reader, and some
 * of its results suit dumps only: an event, for one, writes just whether it has listeners.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Gradient.h"
#include "engine/content/Reader.h"
#include "engine/content/Schema.h"

namespace engine {

/// How a kind of value is read from content and written to a dump. Specialise it for further kinds, with
/// `static void Read(const Json&, V&, const Reader&)` and `static Json Write(const V&)`.
template <class V>
struct Codec;

// False for a type without a Codec. An operation with such a parameter can still be called with
// the event's own arguments, but not with fixed ones.
template <class V>
concept Readable = requires(const Json& json, V& value, const Reader& reader) { Codec<V>::Read(json, value, reader); };

template <class V>
V ReadValue(const Json& json, const Reader& reader) {
    // Whatever the codec leaves alone keeps its value from here, so a Vec3 given without z ends
    // with z = 0. Calling `Codec<V>::Read` on an existing member keeps that member's z instead.
    V value{};
    Codec<V>::Read(json, value, reader);
    return value;
}

template <class V>
Json WriteValue(const V& value) {
    return Codec<V>::Write(value);
}

// Defined in Fields.h, which needs this header first. Code that reads or writes a record has to
// include Fields.h as well.
template <class T>
const Schema& SchemaOf();

namespace detail {

void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, int& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, Vec2& value);
void ReadPlain(const Json& json, Vec3& value);  // z may be left out, and then stays as it is
void ReadPlain(const Json& json, Vec4& value);
void ReadPlain(const Json& json, Quat& value);   // degrees about z, or three Euler angles
void ReadPlain(const Json& json, Color& value);  // "#rrggbb", "#rrggbbaa" or four numbers
void ReadPlain(const Json& json, Rect& value);

Json WritePlain(bool value);
Json WritePlain(int value);
Json WritePlain(float value);
Json WritePlain(double value);
Json WritePlain(const std::string& value);
Json WritePlain(const Vec2& value);
Json WritePlain(const Vec3& value);
Json WritePlain(const Vec4& value);
Json WritePlain(const Quat& value);
Json WritePlain(const Color& value);
Json WritePlain(const Rect& value);

// The index returned is cast straight to the enumerator, so the names must stand in the order of
// the enumeration.
size_t FindName(const Json& where, std::string_view name, const char* const* names, size_t count);

// The non-const reference rules out arithmetic conversions, so an unsigned is not Plain. A class
// derived from std::string does match, and needs a full specialisation of Codec, as LayerName has,
// to be read in another way.
template <class V>
concept Plain = requires(const Json& json, V& value) { ReadPlain(json, value); };

/// An enumeration that counts from 0 and has `constexpr auto NamesOf(E)` beside it.
template <class V>
concept Named = std::is_enum_v<V> && requires(V value) { NamesOf(value); };

// A type derived from Object is no Record even if it has a Describe: it is referred to through a
// Ref, not stored as a value. An inherited Describe counts, and SchemaOf then takes over the
// base's schema.
template <class V>
concept Record = !std::is_base_of_v<Object, V> && requires { &V::Describe; };

// A key has no Json of its own, so `where` is the value beside it and serves to place an error.
// Keys that are not enumerators are returned as text, so Key must be constructible from a
// std::string.
template <class Key>
Key ReadKey(const Json& where, const std::string& key) {
    if constexpr (Named<Key>) {
        constexpr auto kNames = NamesOf(Key{});
        return static_cast<Key>(FindName(where, key, kNames.data(), kNames.size()));
    } else {
        return key;
    }
}

/// For containers of (key, value) pairs whose keys are texts or enumerators.
template <class Table, class Key, class V>
struct TableCodec {
    static void Read(const Json& json, Table& table, const Reader& reader) {
        // A table in content replaces the defaults set in code; it does not add to them.
        table.clear();
        for (const auto& [key, value] : json.Members()) {
            // This form of insert exists for both kinds of table. A vector appends, keeping order
            // and repeated keys, while a map takes the position as a hint and keeps the first of
            // two equal keys.
            table.insert(table.end(), {ReadKey<Key>(value, key), ReadValue<V>(value, reader)});
        }
    }

    static Json Write(const Table& table) {
        Json json = Json::Object();
        // The key's codec must write a text, since only that can name a member.
        for (const auto& [key, value] : table) json.Set(WriteValue<Key>(key).AsString(), WriteValue<V>(value));
        return json;
    }
};

/// What a `Range` may be given for: numbers, alone or gathered.
template <class V>
struct Numbers : std::bool_constant<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>> {};
template <glm::length_t kSize>
struct Numbers<glm::vec<kSize, float>> : std::true_type {};
// The wrappers peel off one layer at a time: a vector of optional floats asks optional<float>,
// which asks float, which is true.
template <class V>
struct Numbers<std::vector<V>> : Numbers<V> {};
template <class V>
struct Numbers<std::optional<V>> : Numbers<V> {};
// Only the values count, so a range on a table says nothing about its keys.
template <class Key, class V, class Less>
struct Numbers<std::map<Key, V, Less>> : Numbers<V> {};
template <class Key, class V>
struct Numbers<std::vector<std::pair<Key, V>>> : Numbers<V> {};
// Other ramps fall back to the general case and are refused a range.
template <>
struct Numbers<Ramp<float>> : std::true_type {};

template <class V>
concept HasNumbers = Numbers<V>::value;

template <class V>
inline constexpr bool kIsCurve = false;
template <class V>
inline constexpr bool kIsCurve<Ramp<V>> = true;

}  // namespace detail

/// An enumerator's name, for messages.
template <detail::Named E>
std::string NameOf(E value) {
    constexpr auto kNames = NamesOf(E{});
    const auto index = static_cast<size_t>(value);
    // A value past the last name is given as its number: with three names, 5 becomes "5".
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

// This codec and the two after it are chosen by concepts of equal rank. A type that meets two of
// them does not compile until it gets a full specialisation.
template <detail::Plain V>
struct Codec<V> {
    static void Read(const Json& json, V& value, const Reader& /*reader*/) { detail::ReadPlain(json, value); }
    static Json Write(const V& value) { return detail::WritePlain(value); }
};

template <detail::Named V>
struct Codec<V> {
    static void Read(const Json& json, V& value, const Reader& /*reader*/) {
        value = detail::ReadKey<V>(json, json.AsString());
    }
    static Json Write(V value) { return NameOf(value); }
};

template <detail::Record V>
struct Codec<V> {
    // The schema's accessors cast this void* back to V*, so it must point to a V exactly, not to
    // one of its bases.
    static void Read(const Json& json, V& value, const Reader& reader) { SchemaOf<V>().Read(json, &value, reader); }
    static Json Write(const V& value) { return SchemaOf<V>().Write(&value); }
};

template <>
struct Codec<LayerMask> {
    static void Read(const Json& json, LayerMask& value, const Reader& reader) { value = reader.ReadMask(json); }
    // Dumps show the raw bits as a number, not the names of the layers.
    static Json Write(LayerMask value) { return static_cast<double>(value.bits); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Json& json, std::vector<V>& list, const Reader& reader) {
        list.clear();
        for (const Json& item : json.Items()) list.push_back(ReadValue<V>(item, reader));
    }

    static Json Write(const std::vector<V>& list) {
        Json json = Json::Array();
        for (const V& item : list) json.Push(WriteValue<V>(item));
        return json;
    }
};

template <class Key, class V, class Less>
struct Codec<std::map<Key, V, Less>> : detail::TableCodec<std::map<Key, V, Less>, Key, V> {};

/// A table that keeps the order in which it was written.
template <class Key, class V>
struct Codec<std::vector<std::pair<Key, V>>> : detail::TableCodec<std::vector<std::pair<Key, V>>, Key, V> {};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const Json& json, std::optional<V>& value, const Reader& reader) {
        // Null gives an empty optional, and Write turns an empty one back into null.
        value = json.IsNull() ? std::nullopt : std::optional(ReadValue<V>(json, reader));
    }
    static Json Write(const std::optional<V>& value) { return value ? WriteValue(*value) : Json(); }
};

/// A curve or a gradient: [[time, value], ...], or one value for a constant.
template <class V>
struct Codec<Ramp<V>> {
    static void Read(const Json& json, Ramp<V>& ramp, const Reader& reader) {
        // Any array is taken for a list of keys, so a constant must not be one itself: a constant
        // colour has to be given as "#rrggbb", not as four numbers.
        if (!json.IsArray()) {
            ramp = Ramp<V>::Constant(ReadValue<V>(json, reader));
            return;
        }
        std::vector<typename Ramp<V>::Key> keys;
        for (const Json& key : json.Items()) {
            // Equal times pass, so keys at 0, 0.5 and 0.5 are accepted, while 0.5 followed by 0.2
            // fails and is blamed on the later key.
            if (!keys.empty() && key.At(0).AsFloat() < keys.back().time) key.Fail("the keys must rise in time");
            keys.push_back({key.At(0).AsFloat(), ReadValue<V>(key.At(1), reader)});
        }
        ramp = Ramp<V>(std::move(keys));
    }

    static Json Write(const Ramp<V>& ramp) {
        Json json = Json::Array();
        // Time and value are both turned into Json first, so that one vector can hold them and
        // come out as the pair [time, value]. A constant is written as a list of keys too.
        for (const auto& key : ramp.Keys()) json.Push(WriteValue(std::vector{Json(key.time), WriteValue(key.value)}));
        return json;
    }
};

/// Content that its owner reads itself.
template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const Reader& /*reader*/) { value = json; }
    static Json Write(const Json& value) { return value; }
};

/// The path of an object, which stands for the object, its transform or its first component that is a T.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& reference, const Reader& reader) {
        if (json.IsNull()) {
            reference = nullptr;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            reference = &reader.FindObject(json);
        } else if constexpr (std::is_same_v<T, Transform>) {
            reference = &reader.FindObject(json).GetTransform();
        } else {
            // The object may exist and still lack the component, which is an error of its own.
            reference = reader.FindObject(json).GetComponent<T>();
            if (!reference) Reader::FailToFind(json, typeid(T));
        }
    }

    static Json Write(const Ref<T>& reference) {
        if (!reference) return {};
        if constexpr (std::is_same_v<T, GameObject>) {
            return reference->Path();
        } else if constexpr (requires { reference->GetGameObject(); }) {
            return reference->GetGameObject().Path();
        } else {
            return TypeName(typeid(T));
        }
    }
};

template <class T>
    requires std::is_base_of_v<Asset, T>
struct Codec<const T*> {
    static void Read(const Json& json, const T*& asset, const Reader& reader) {
        asset = json.IsNull() ? nullptr : &reader.FindAsset<T>(json);
    }
    // Undoes the prefixing in Library::Find: with a kFolder of "sounds/", the id "sounds/jump" is
    // written as "jump".
    static Json Write(const T* asset) { return asset != nullptr ? asset->Id().substr(T::kFolder.size()) : Json(); }
};

template <class T>
struct Codec<TemplateOf<T>> {
    static void Read(const Json& json, TemplateOf<T>& value, const Reader& reader) {
        value = TemplateOf<T>(json.IsNull() ? nullptr : &reader.FindTemplate(json, typeid(T), &Fits));
    }

    static Json Write(const TemplateOf<T>& value) { return value ? value.Source().Id() : Json(); }

    // Looks at the prototype, so the answer means something only once the template has been built.
    static bool Fits(const GameObject& prototype) {
        return std::is_same_v<T, GameObject> || prototype.GetComponent<T>() != nullptr;
    }
};

/// An event list: [{"target": path, "call": "Component.Operation", "args": [...]}, ...].
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Json& json, Event<Args...>& event, const Reader& reader) {
        for (const Json& entry : json.Items()) {
            // References and const are stripped here and in Fields::AddOperation alike, so an
            // event of `const float&` and a method taking `float` both give the type void(float*).
            Reader::Call call = reader.ReadCall(entry, typeid(void(std::remove_cvref_t<Args> * ...)));
            event.Add(call.target, [invoke = std::move(call.invoke)](Args... args) {
                // These pointers lead to the arguments of the current call, so `invoke` must not
                // keep them after it returns.
                const std::array<const void*, sizeof...(Args)> arguments{&args...};
                invoke(arguments.data());
            });
        }
    }

    static Json Write(const Event<Args...>& event) { return event.HasListeners(); }
};

}  // namespace engine
