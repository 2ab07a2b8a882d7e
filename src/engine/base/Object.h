#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/base/Errors.h"

namespace engine {

class Object;

/// Tells whether an `Object` still exists. For the main thread only.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);
    Lifeline(const Lifeline& other) : _cell(other._cell) { Hold(); }
    Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    ~Lifeline() {
        if (_cell != nullptr && --_cell->holders == 0) delete _cell;
    }

    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }

    bool IsAlive() const { return _cell != nullptr && _cell->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct Cell {
        uint32_t holders = 1;
        bool alive = true;
    };

    void Hold() const {
        if (_cell != nullptr) ++_cell->holders;
    }

    Cell* _cell = nullptr;
};

/// Base of everything that a `Ref` can point at and that can own listeners, routines and tweens.
class Object {
public:
    Object() { _life._cell = new Lifeline::Cell(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Grows whenever an object expires: while it stands still, every `Ref` that held keeps holding.
    static uint64_t Expirations() { return _expirations.load(std::memory_order_relaxed); }

protected:
    /// From here on every `Ref` to this object tests false.
    void Expire() {
        _life._cell->alive = false;
        _expirations.fetch_add(1, std::memory_order_relaxed);
    }

private:
    friend class Lifeline;
    inline static std::atomic<uint64_t> _expirations{0};
    Lifeline _life;
};

inline Lifeline::Lifeline(const Object* object) : _cell(object != nullptr ? object->_life._cell : nullptr) {
    Hold();
}

/// The `Object` behind a pointer, which may be to an interface that the object implements.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}

/// A reference that cannot dangle: it tests false once its target is destroyed and throws `MissingObject` if followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(AsObject(target)) {}

    // A template, so that merely copying a `Ref` does not ask for the definition of T.
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when unset or destroyed.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_life.IsAlive()) throw MissingObject();
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace engine
