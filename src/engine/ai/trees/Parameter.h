#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

/// The way to a value that lives elsewhere. `set` is empty for one that can only be read.
template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

/// A node's setting that holds a value of its own or is bound: "$name" to a variable of the tree, "$global.name" to
/// one of the scene, and "@Component.Property" to a property of the tree's object.
template <class T>
class Parameter {
public:
    Parameter() = default;
    Parameter(T value) : _value(std::move(value)) {}

    T Get() const { return _binding.get ? _binding.get() : _value; }

    void Set(const T& value) {
        if (_binding.set) _binding.set(value);
        _value = value;
    }

    /// Whether content gave it a value or a binding.
    bool IsSet() const { return !_text.empty(); }
    /// As content wrote it.
    const std::string& Text() const { return _text; }

private:
    template <class V>
    friend struct Codec;

    T _value{};
    Accessor<T> _binding;
    std::string _text;
};

}  // namespace engine
